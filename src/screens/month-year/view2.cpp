/*
 * Shows the days of the open period as a list over their totals, and lets the user open one of
 * them or close the month. Building the screen reads the days anew, and both the rows and the
 * totals are taken from that one sorted copy. A first tap selects a row and a second tap on it, or
 * the left bar button, opens the day. The selection is kept twice: the row number drives the
 * highlight and the button, the date is what gets opened.
 */
#include "screens/month-year/view2.h"

#include "core/day.h"
#include "core/month.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

QDate dateOf(const DayData& day)
{
    return {day.year, day.month, day.day};
}

} // namespace

void View2::create()
{
    const auto stored = readForShowing(myGlobal.days().period());
    if (!stored) {
        // Nothing that would act on the days that could not be read: no selection, no closing.
        days_.clear();
        // Reset before the frame is drawn, because `openButton()` picks its icon by the selected
        // row.
        selectedRow_ = 0;
        drawFrame({.title = title(), .subtitle = subtitle(), .leftButton = openButton()});
        drawUnreadState();
        return;
    }
    drawFrame({
        .title = title(),
        .subtitle = subtitle(),
        .leftButton = openButton(),
        .rightButton = barButton(u"images/close_1_on_.png"_s, [this] { askToClose(); }),
    });
    // Filled before the band and the list: `drawTotals()` sums these days, and each row is looked
    // up in them by its number.
    days_ = sortedByDay(*stored, prefs.ordenInverso);

    GoalBand& band = drawBand(hasMonthlyGoal(prefs));
    // Without an active period the band is hidden but still made, since its top edge places the
    // list or the empty message.
    band.setVisible(prefs.isPeriodActive);
    if (prefs.isPeriodActive)
        drawTotals(band);

    if (days_.empty())
        drawEmptyState(text("noDatos", 1), text("noDatos", 2), band.y());
    else
        drawListAbove(band, int(days_.size()));
}

QString View2::title() const
{
    return prefs.isPeriodActive ? monthTitle(language(), prefs.periodMonth, prefs.periodYear)
                                : text("appTitle");
}

QString View2::subtitle() const
{
    return monthSubtitle(language(), prefs);
}

NavBarButton View2::openButton()
{
    return barButton(selectedRow_ > 0 ? u"images/save2_on_.png"_s : u"images/save2_off_.png"_s,
                     [this] { openSelectedDay(); });
}

void View2::drawTotals(GoalBand& band) const
{
    const MonthData totals = periodTotals(days_);
    const auto [pub, vid, hours, extra, rev, studies] = ActivityFigures(u"total"_s, totals);
    if (prefs.ldc) {
        // Six figures have to share the width here instead of five, so the icons shrink to 0.8 of
        // their size and the text is 3 smaller.
        band.drawTotals(
            {{pub, 0.06}, {vid, 0.2}, {hours, 0.34}, {extra, 0.54}, {rev, 0.74}, {studies, 0.86}},
            0.8 * band.iconSize(), 18 * unit() - 3);
    } else {
        band.drawTotals({{pub, 0.06}, {vid, 0.24}, {hours, 0.42}, {rev, 0.68}, {studies, 0.84}},
                        band.iconSize(), 18 * unit());
    }
    if (hasMonthlyGoal(prefs))
        band.drawGoal(monthlyProgress(totals, prefs, today), text("diaCorto"));
}

void View2::drawRow(Node& group, int row)
{
    const DayData& day = atRow(days_, row);
    // Gives the word for day, the number, a comma and the weekday, with the word for today in
    // brackets added when the date matches.
    QString title = text("dia") + u' ' + QString::number(day.day) + u", "_s
                    + weekdayName(language(), dateOf(day));
    if (dateOf(day) == today)
        title += u" ("_s + text("hoy") + u')';

    drawRecord(group, activityOf(day), title);
}

void View2::rowReleased(int row)
{
    // The second tap on the same row counts as opening it, so the selection is never cleared by
    // tapping.
    if (row == selectedRow_) {
        openSelectedDay();
        return;
    }
    selectedRow_ = row;
    selectedDate_ = dateOf(atRow(days_, row));
    // Both redraws follow the new selection: the list asks `isSelected()` again, and the button
    // changes from its off to its on icon.
    list().reload();
    navBar().changeLeftButton(openButton());
}

void View2::openSelectedDay()
{
    // Rows count from 1, so 0 means that nothing has been selected and the button does nothing.
    if (selectedRow_ == 0)
        return;
    // The refusal is checked before the day is held, so a refused change touches nothing. The
    // screen is left only if holding the day succeeded; otherwise the user stays on the list.
    if (const auto refusal = dayChangeRefusal(prefs)) {
        showNoticeOf(*refusal);
    } else if (readable(myGlobal.days().hold(selectedDate_))) {
        savePreferences();
        goTo(view1Scene, Slide::none, {.keepDay = true});
    }
}

void View2::askToClose()
{
    // A refusal is shown instead of the question, so the user is never asked to confirm a closing
    // that the rules forbid.
    if (const auto refusal = closingRefusal(prefs, today))
        showNoticeOf(*refusal);
    else
        confirm(text("closeMonth", 1), text("closeMonth", 2), [this] { closeMonth(); });
}

void View2::closeMonth()
{
    const Result<int> heldBack = myGlobal.months().close(today);
    // If the closing could not be written, the screen stays as it is and the month can be closed
    // again later.
    if (!written(heldBack))
        return;
    // The result is a number of minutes, put between two parts of the message. With 0 there is
    // nothing to tell, and the notice is skipped.
    if (*heldBack > 0) {
        showNotice(joinedWords({text("minutesSaved", 1), QString::number(*heldBack),
                                text("minutesSaved", 2)}),
                   text("minutesSaved", 3));
    }
    myGlobal.mainChangeButtons3(prefs.activeDay);
    goTo(view3Scene);
}

} // namespace tallyra
