#pragma once

#include "platform/node.h"

#include <optional>
#include <vector>

namespace tallyra {

/// An image cut into frames, which count from 1. The rectangles are in the image's own points.
struct SpriteSheet {
    QString file;
    std::vector<QRectF> frames;

    [[nodiscard]] QRectF frame(int number) const { return frames.at(std::size_t(number - 1)); }
    /// A sheet of equal frames side by side.
    [[nodiscard]] static SpriteSheet strip(const QString& file, QSizeF frameSize, int count);
};

/// A named image, or one frame of it, rendered for the pixels that it covers.
class Image : public Node {
public:
    struct Options {
        QString id;
        QString file;
        /// The part of a sprite sheet to show.
        QRectF frame;
        QPointF at;
        /// Its natural size when not given.
        std::optional<QSizeF> size;
        QPointF anchor = anchor::center;
        std::optional<Color> tint;
        double alpha = 1;
        /// It looks the same all along its width, so one rendering serves for every width.
        bool evenAcross = false;
    };

    /// The image shows only where the mask's own image is opaque, and only its pixels that lie
    /// wholly inside the mask.
    struct Mask {
        QString file;
        /// Measured from the image's top left corner.
        QPointF center;
        double scaleX = 1;
        double scaleY = 1;
    };

    Image(Node& parent, const Options& options);

    [[nodiscard]] const QString& file() const { return file_; }
    [[nodiscard]] std::optional<Color> tint() const { return tint_; }
    [[nodiscard]] const std::optional<Mask>& mask() const { return mask_; }
    /// Where the mask lies, measured from the image's top left corner. Null without a mask.
    [[nodiscard]] QRectF opening() const;

    void setFile(const QString& file);
    void setFrame(const QRectF& frame);
    void setTint(std::optional<Color> tint);
    void setMask(Mask mask);

    [[nodiscard]] QRectF boundingRect() const override { return bounds().adjusted(-1, -1, 1, 1); }

private:
    void draw(QPainter& painter) override;
    [[nodiscard]] QPixmap masked(const QPixmap& picture, const Mask& mask, double pixelRatio) const;

    QString file_;
    QRectF frame_;
    std::optional<Color> tint_;
    std::optional<Mask> mask_;
    bool evenAcross_;
};

/// An image that loops through the frames of a sheet while it plays.
class Sprite : public Image {
public:
    struct Options {
        QString id;
        SpriteSheet sheet;
        std::vector<int> sequence;
        /// Of one pass through the sequence.
        Millis time = 1000ms;
        QPointF at;
        double scale = 1;
        std::optional<Color> tint;
    };

    Sprite(Node& parent, Options options);

    void play();
    void pause() { playing_.cancel(); }

private:
    Options options_;
    std::size_t step_ = 0;
    Timer playing_;
};

} // namespace tallyra
