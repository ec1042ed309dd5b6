/*
 * Lays out up to nine images in a grid whose outer rows and columns take their sizes from three
 * corner frames, while the middle ones take up the rest. All pieces are made in the constructor,
 * and a later tint goes to each of them.
 */
#include "widgets/zyn9SliceImage.h"

#include <array>

namespace tallyra {
namespace {

/// The four edges of three rows or columns. The middle one takes what the outer ones leave.
std::array<double, 4> edges(double first, double last, double total)
{
    // With outer sizes 10 and 20, a total of 100 gives edges 0, 10, 80, 100. A total of 25 leaves
    // no middle and gives 0, 10, 10, 30.
    const double middle = std::max(total - first - last, 0.0);
    return {0, first, first + middle, first + middle + last};
}

} // namespace

Zyn9SliceImage::Zyn9SliceImage(Node& parent, const Options& options)
    : Node(parent, {.at = {options.offSetX, options.offSetY}})
{
    const std::array frames{
        options.topLeftFrame,    options.topMiddleFrame,    options.topRightFrame,
        options.middleLeftFrame, options.middleFrame,       options.middleRightFrame,
        options.bottomLeftFrame, options.bottomMiddleFrame, options.bottomRightFrame};
    const SpriteSheet& sheet = options.sheet;
    const QRectF corner = sheet.frame(options.topLeftFrame);
    const auto x = edges(corner.width(), sheet.frame(options.topRightFrame).width(), options.width);
    const auto y =
        edges(corner.height(), sheet.frame(options.bottomLeftFrame).height(), options.height);
    // The last edges, not the requested size, since the corners may need more room.
    setSize({x.back(), y.back()});

    for (std::size_t piece = 0; piece < frames.size(); ++piece) {
        // `frames` is listed row by row, so piece 5 is column 2, row 1.
        const std::size_t column = piece % 3;
        const std::size_t row = piece / 3;
        const QRectF place(QPointF(x[column], y[row]), QPointF(x[column + 1], y[row + 1]));
        // A collapsed middle has no area and gets no image, so `pieces_` can hold fewer than nine.
        if (!place.isEmpty()) {
            pieces_.push_back(&add<Image>({.file = sheet.file,
                                           .frame = sheet.frame(frames[piece]),
                                           .at = place.topLeft(),
                                           .size = place.size(),
                                           .anchor = anchor::topLeft}));
        }
    }
}

void Zyn9SliceImage::setFillColor(Color color)
{
    for (Image* piece : pieces_)
        piece->setTint(color);
}

} // namespace tallyra
