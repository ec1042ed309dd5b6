#include "widgets/monthGrid.h"

#include <algorithm>

namespace tallyra {

MonthGrid::MonthGrid(int month, int year, bool mondayFirst)
    : first_(year, month, 1), cellOfFirst_((first_.dayOfWeek() - (mondayFirst ? 1 : 0)) % columns)
{}

int MonthGrid::rows() const
{
    return cellOfFirst_ + first_.daysInMonth() > 5 * columns ? 6 : 5;
}

int MonthGrid::cellAt(QPointF point, QSizeF size) const
{
    const auto partOf = [](double offset, double length, int parts) {
        return std::clamp(int(offset / (length / parts)), 0, parts - 1);
    };
    return partOf(point.y(), size.height(), rows()) * columns
           + partOf(point.x(), size.width(), columns);
}

} // namespace tallyra
