#pragma once

#include "screens/month-year/totalsScreen.h"
#include "shell/sceneNames.h"

namespace tallyra {

/// The month screen: the days of the month in progress, their totals and the monthly goal. It opens
/// a day, and closes the month.
class View2 final : public TotalsScreen {
public:
    static constexpr const char* sceneName = MonthTab::sceneName;
    using TotalsScreen::TotalsScreen;

    void create() override;

private:
    [[nodiscard]] double rowHeight(int /*row*/) const override { return recordHeight(); }
    [[nodiscard]] bool isSelected(int row) const override { return row == selectedRow_; }
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] NavBarButton openButton();
    void drawTotals(GoalBand& band) const;

    void openSelectedDay();
    void askToClose();
    void closeMonth();

    std::vector<DayData> days_;
    /// 0 for none.
    int selectedRow_ = 0;
    QDate selectedDate_;
};

} // namespace tallyra
