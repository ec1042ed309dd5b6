#pragma once

#include "platform/image.h"
#include "platform/shapes.h"
#include "platform/text.h"

namespace tallyra {

/// An image, a label or a button of the control theme. It acts when a touch ends on it; a drag
/// off it, or one that scrolls the view around it, cancels the press.
class Button : public Node {
public:
    struct Options {
        QString id;
        QPointF at;
        /// Fits the label or the image when not given.
        std::optional<QSizeF> size;
        QPointF anchor = anchor::center;
        QString defaultFile;
        /// Shown while pressed; without it the image is dimmed.
        QString overFile;
        std::optional<Color> tint;
        QString label;
        Font font = systemFont;
        double fontSize = 17;
        std::optional<Color> labelColor;
        std::optional<Color> overLabelColor;
        Align labelAlign = Align::center;
        /// A fitted button grows no wider than this.
        std::optional<double> maxWidth;
        /// Leaves out the theme's background.
        bool textOnly = false;
        bool embossed = false;
        Action onRelease;
    };

    Button(Node& parent, Options options);

    [[nodiscard]] bool isPressed() const { return pressed_; }
    void setFiles(const QString& defaultFile, const QString& overFile);

private:
    void addLabel();
    /// The label's colour at rest.
    [[nodiscard]] Color labelColor() const;
    void touched(const Touch& touch);
    void setPressed(bool pressed);
    void draw(QPainter& painter) override;

    Options options_;
    bool hasPlate_;
    bool pressed_ = false;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
};

} // namespace tallyra
