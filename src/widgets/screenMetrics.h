#pragma once

#include <QPointF>
#include <QSizeF>

namespace tallyra {

/// The whole screen in content coordinates. The origin is the screen's top left corner, which is
/// negative where the content is letterboxed; in a window it is zero.
struct ScreenMetrics {
    constexpr explicit ScreenMetrics(QSizeF content, QPointF origin = {})
        : totalWidth(content.width() - 2 * origin.x()),
          totalHeight(content.height() - 2 * origin.y()), centerX(content.width() / 2),
          centerY(content.height() / 2), originX(origin.x()), originY(origin.y()),
          leftSide(origin.x()), rightSide(content.width() - origin.x()), topSide(origin.y()),
          bottomSide(content.height() - origin.y())
    {}

    double totalWidth;
    double totalHeight;
    double centerX;
    double centerY;
    double originX;
    double originY;
    double leftSide;
    double rightSide;
    double topSide;
    double bottomSide;
};

} // namespace tallyra
