/*
 * Draws rectangles, lines and polygons as nodes whose frames are worked out from their options.
 * Each constructor hands Node a frame in the parent's coordinates, and draw then paints in the
 * node's own. For lines and polygons the frame includes room for the stroke, so their points have
 * to be shifted by its corner before they are drawn.
 */
#include "platform/shapes.h"

#include <QPainter>

namespace tallyra {
namespace {

QPen outline(double width, Color color)
{
    // Qt draws a pen of width 0 as a line one pixel wide, so no stroke needs NoPen.
    return width > 0 ? QPen(color.toQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                     : QPen(Qt::NoPen);
}

QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

Node::Options filling(const QString& id, const QRectF& frame)
{
    return {.id = id, .at = frame.topLeft(), .size = frame.size()};
}

QRectF inkOf(const Line::Options& line)
{
    // Normalized, since a line may run to the left or upwards, which would give a negative size.
    const QRectF span = QRectF(line.from, line.to).normalized();
    const double half = line.width / 2;
    // A level line grows only in height, so its ends stay exact: from (0, 10) to (50, 10) with
    // width 2 it covers 50 by 2 points from (0, 9).
    if (span.height() == 0)
        return span.adjusted(0, -half, 0, half);
    return span.width() == 0 ? span.adjusted(-half, 0, half, 0) : grown(span, half);
}

} // namespace

Rect::Rect(Node& parent, Options options)
    : Node(parent, filling(options.id, options.frame)), options_(std::move(options))
{}

void Rect::setColor(Color color)
{
    options_.color = color;
    update();
}

QRectF Rect::boundingRect() const
{
    return grown(bounds(), options_.strokeWidth);
}

void Rect::draw(QPainter& painter)
{
    QBrush fill(options_.color.toQColor());
    if (options_.gradientTo) {
        QLinearGradient gradient(bounds().topLeft(), bounds().bottomLeft());
        gradient.setStops({{0, fill.color()}, {1, options_.gradientTo->toQColor()}});
        fill = gradient;
    }
    if (options_.radius == 0 && options_.strokeWidth == 0) {
        painter.fillRect(bounds(), fill);
        return;
    }
    // Square corners are stroked without smoothing, which keeps their straight edges sharp.
    painter.setRenderHint(QPainter::Antialiasing, options_.radius > 0);
    painter.setBrush(fill);
    painter.setPen(outline(options_.strokeWidth, options_.strokeColor));
    // A stroke is centred on its path, so the path moves in by half the width and the stroke stays
    // within the frame: one of width 4 covers the outermost 4 points.
    painter.drawRoundedRect(grown(bounds(), -options_.strokeWidth / 2), options_.radius,
                            options_.radius);
}

Line::Line(Node& parent, const Options& options)
    : Node(parent, filling({}, inkOf(options))), options_(options)
{}

void Line::draw(QPainter& painter)
{
    // For a line of width 2 from (10, 10) to (40, 50), the ink starts at (9, 9), so it is drawn
    // from (1, 1) to (31, 41).
    const QLineF line = QLineF(options_.from, options_.to).translated(-inkOf(options_).topLeft());
    if (line.dx() == 0 || line.dy() == 0) {
        // The bounds of a level or upright line are exactly its ink, so filling them draws it.
        painter.fillRect(bounds(), options_.color.toQColor());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline(options_.width, options_.color));
    painter.drawLine(line);
}

Polygon::Polygon(Node& parent, Options options)
    : Node(parent, filling(options.id, grown(options.points.boundingRect(), options.strokeWidth))),
      options_(std::move(options))
{
    // Node has taken its place from the points by now, so they can be made relative to it.
    // Shifting them any earlier would lose that place.
    options_.points.translate(-pos());
}

void Polygon::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(options_.color.toQColor());
    painter.setPen(outline(options_.strokeWidth, options_.strokeColor));
    // Qt fills by the odd-even rule unless told otherwise, so an outline that crosses itself can
    // leave holes.
    painter.drawPolygon(options_.points);
}

} // namespace tallyra
