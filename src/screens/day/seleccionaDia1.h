#pragma once

#include "shell/screen.h"
#include "widgets/calendar.h"

namespace tallyra {

/// The day picker: chooses, in a calendar of the month in progress, the day to edit.
class SeleccionaDia1 final : public Screen {
public:
    static constexpr const char* sceneName = "seleccionaDia1";
    using Screen::Screen;

    void create() override;
    void willHide() override { savePreferences(); }

private:
    void drawCalendar();
    void drawMarks(Node& marks, const Calendar::Cell& cell) const;
    void drawSelection(Node& marks, QSizeF cell) const;
    void drawStoredDay(Node& marks, QSizeF cell, const DayData& day) const;
    [[nodiscard]] double unit() const { return unitFor(stage().height()); }

    /// Lit while a day is selected.
    [[nodiscard]] NavBarButton acceptButton();
    void select(QDate day);
    void accept();
    void backToDay();

    QDate today_ = clock().today();
    /// Read once for all cells: each read of a locked database waits before it fails.
    std::vector<DayData> days_;
    /// Null until the first touch on a day.
    QDate selected_;
    Calendar* calendar_ = nullptr;
};

} // namespace tallyra
