/*
 * Draws a bar as a track and a fill, each made of two fixed ends and a middle that stretches. A
 * new progress value is clamped, then the fill is either set at once or animated towards it,
 * through the same stretching step.
 */
#include "platform/progressView.h"

#include <algorithm>

namespace tallyra {

ProgressView::ProgressView(Node& parent, const Options& options)
    : Node(parent, {.id = options.id, .at = options.frame.topLeft(), .size = options.frame.size()}),
      endWidth_(options.endWidth.value_or(height())), animated_(options.animated)
{
    stretch(addPieces(options.sheet, 1), 1);
    fill_ = addPieces(options.sheet, 4);
    stretch(fill_, 0);
}

void ProgressView::setProgress(double progress)
{
    // The target is stored at once, so progress() already reports it while the fill is still
    // moving.
    const double from = std::exchange(progress_, std::clamp(progress, 0.0, 1.0));
    filling_.cancel();
    // An unchanged value still redraws, since the animation just cancelled may have left the fill
    // partway.
    if (!animated_ || from == progress_) {
        stretch(fill_, progress_);
        return;
    }
    filling_ = clock().animate(*this, {.from = from,
                                       .to = progress_,
                                       .time = 500ms,
                                       .easing = QEasingCurve::OutCubic,
                                       .onStep = [this](double share) { stretch(fill_, share); }});
}

ProgressView::Pieces ProgressView::addPieces(const SpriteSheet& sheet, int firstFrame)
{
    Pieces pieces{};
    int frame = firstFrame;
    for (Image*& piece : pieces) {
        const bool isMiddle = frame == firstFrame + 1;
        piece = &add<Image>({.file = sheet.file,
                             .frame = sheet.frame(frame++),
                             .size = QSizeF(endWidth_, height()),
                             .anchor = anchor::topLeft,
                             .evenAcross = isMiddle});
    }
    return pieces;
}

void ProgressView::stretch(const Pieces& pieces, double share) const
{
    const auto [left, middle, right] = pieces;
    // A width of 200 with ends of 10 at a share of 0.5 gives a middle of 90 and puts the right end
    // at 100. A bar narrower than its two ends gets a middle of 0.
    const double length = std::max(width() - 2 * endWidth_, 0.0) * share;
    middle->setX(left->width());
    middle->setSize({length, height()});
    right->setX(left->width() + length);
    // At 0 the two ends would still show, so the pieces are hidden.
    for (Image* piece : pieces)
        piece->setVisible(share > 0);
}

} // namespace tallyra
