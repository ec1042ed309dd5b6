#pragma once

#include "screens/month-year/goalBand.h"
#include "shell/listScreen.h"

namespace tallyra {

/// What the month and the year screen share: a list of days or months over a band of totals.
class TotalsScreen : public ListScreen {
public:
    using ListScreen::ListScreen;

protected:
    [[nodiscard]] double unit() const { return unitFor(stage().height()); }

    GoalBand& drawBand(bool tall);
    /// Fills the room above the band, and brings the newest row into view.
    void drawListAbove(const GoalBand& band, int rowCount);
    [[nodiscard]] double recordHeight() const { return recordHeight_; }

    /// The title and the extra hours, or without those the note, above the five figures.
    void drawRecord(Node& row, const MonthData& activity, const QString& title,
                    const QString& note = {}, double titleScale = 1) const;
    /// The unit of a row's contents. Rows get lower on a very large screen, and this with them.
    [[nodiscard]] double rowUnit() const;

    const QDate today = clock().today();

private:
    double recordHeight_ = 0;
};

} // namespace tallyra
