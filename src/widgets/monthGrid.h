#pragma once

#include <QDate>
#include <QPointF>
#include <QSizeF>

namespace tallyra {

/// A month laid out in weeks, with days of its neighbours filling the first row and the last.
/// Cells count from 0, in reading order.
class MonthGrid {
public:
    static constexpr int columns = 7;

    MonthGrid(int month, int year, bool mondayFirst);

    /// Five, or six for a month that needs them.
    [[nodiscard]] int rows() const;
    [[nodiscard]] int cellCount() const { return rows() * columns; }

    [[nodiscard]] QDate date(int cell) const { return first_.addDays(cell - cellOfFirst_); }
    [[nodiscard]] bool isInMonth(int cell) const { return date(cell).month() == first_.month(); }
    [[nodiscard]] bool isWeekEnd(int cell) const { return date(cell).dayOfWeek() >= Qt::Saturday; }
    /// Whether no earlier cell shows a day of the same month.
    [[nodiscard]] bool startsMonth(int cell) const { return cell == 0 || date(cell).day() == 1; }

    /// The cell under a point of a grid of this size. An edge counts as the cell beside it.
    [[nodiscard]] int cellAt(QPointF point, QSizeF size) const;

private:
    QDate first_;
    int cellOfFirst_;
};

} // namespace tallyra
