#pragma once

#include "platform/image.h"

#include <array>

namespace tallyra {

/// A bar that fills from the left.
class ProgressView : public Node {
public:
    struct Options {
        QString id;
        QRectF frame;
        /// Six frames: the left end, middle and right end of the track, then those of the fill.
        SpriteSheet sheet;
        /// The width of an end; the bar's height when not given.
        std::optional<double> endWidth;
        bool animated = true;
    };

    ProgressView(Node& parent, const Options& options);

    [[nodiscard]] double progress() const { return progress_; }
    /// From 0 to 1.
    void setProgress(double progress);

private:
    using Pieces = std::array<Image*, 3>;

    Pieces addPieces(const SpriteSheet& sheet, int firstFrame);
    void stretch(const Pieces& pieces, double share) const;

    double endWidth_;
    bool animated_;
    Pieces fill_{};
    double progress_ = 0;
    Timer filling_;
};

} // namespace tallyra
