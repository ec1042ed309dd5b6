#pragma once

#include "core/report.h"
#include "screens/month-year/totalsScreen.h"
#include "shell/sceneNames.h"

namespace tallyra {

/// The year screen: the history of months, with the totals and the goal of the latest service year.
/// It leads to the month editors, and sends a month's report.
class View3 final : public TotalsScreen {
public:
    static constexpr const char* sceneName = YearTab::sceneName;
    using TotalsScreen::TotalsScreen;

    void create() override;

private:
    [[nodiscard]] double rowHeight(int row) const override;
    [[nodiscard]] bool isHeading(int row) const override { return atRow(rows_, row).isHeading; }
    [[nodiscard]] bool isSelected(int row) const override { return row == cellSelected_; }
    void drawRow(Node& group, int row) override;
    void rowReleased(int row) override;

    [[nodiscard]] const MonthData& recordAt(int row) const;
    void drawHeading(Node& row, const MonthData& record) const;
    void drawLiveMark(Node& row) const;
    void drawTotals(GoalBand& band) const;
    void drawReportMenu();

    /// Whether a stored month is selected, rather than none or the month in progress.
    [[nodiscard]] bool editar() const { return selected_.id > 0; }
    [[nodiscard]] NavBarButton editorButton();
    [[nodiscard]] NavBarButton shareButton();
    void openEditor();
    void offerMonthsToAdd();

    [[nodiscard]] Report report() const { return {selected_, prefs, language()}; }
    void sendReportMail() const;
    void sendReportSms() const;
    void sendReportWhatsApp() const;

    std::vector<MonthData> history_;
    std::vector<HistoryRow> rows_;
    /// 0, and an empty record, for none.
    int cellSelected_ = 0;
    MonthData selected_;
    Ref<DropDown> reportMenu_;
};

} // namespace tallyra
