/*
 * Runs the day screen's work timer: builds its menu, shows the elapsed time, and ends the timer by
 * adding that time to one of two kinds of hours or by discarding it. A start or a stop changes the
 * state through myGlobal.days(), then saves the preferences and ends in showTimerState. The flag
 * prefs.isCounterActive decides which rows the menu has and whether the tick runs.
 */
#include "core/language.h"
#include "core/workTimer.h"
#include "screens/day/view1.h"
#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

bool View1::isTimerAvailable() const
{
    // A running timer keeps its menu even when a new one could not start, or there would be no way
    // to stop it from here.
    return prefs.isCounterActive || canStartTimer(prefs, today_);
}

std::vector<DropDownOption> View1::timerMenuRows()
{
    const auto row = [this](const QString& title, const QString& icon, void (View1::*action)()) {
        return DropDownOption{
            .title = title, .leftIcon = icon, .action = std::bind_front(action, this)};
    };
    if (!prefs.isCounterActive)
        return {row(text("crono", 1), u"images/play_blue.png"_s, &View1::startCrono)};

    std::vector rows{row(text("crono", 2), u"images/horas_blue.png"_s, &View1::stopCronoAddHours)};
    if (prefs.ldc) {
        rows.push_back(row(text("crono", 4) + u' ' + ldcDisplayTitle(language(), prefs.textoLDC),
                           u"images/ldc_blue.png"_s, &View1::stopCronoAddLDC));
    }
    rows.push_back(row(text("crono", 6), u"images/cancel_.png"_s, &View1::discardCrono));
    return rows;
}

void View1::drawTimerMenu()
{
    DropDown::Options menu = barMenu();
    if (hasBigTimer()) {
        menu.y = rows_->aboveStudiesRow();
        menu.direction = DropDown::Direction::up;
    }
    timerMenu_ = zynDropDown(view(), menu);
}

void View1::toggleTimerMenu() const
{
    if (timerMenu_ && isTimerAvailable())
        timerMenu_->toggle();
}

void View1::showTimerState()
{
    refreshDayScreen();
    if (timerMenu_)
        timerMenu_->recreateTable(timerMenuRows());

    // Cancelled before the flag is read, so a stopped timer leaves no tick behind and a new one
    // never runs beside the old.
    tick_.cancel();
    if (prefs.isCounterActive) {
        tickCrono();
        tick_ = clock().every(*rows_, 2000ms, [this] { tickCrono(); });
    }
}

void View1::checkTimerOnEntry()
{
    if (!prefs.isCounterActive)
        return;
    // True means that the timer had run past its limit and is now discarded, which leaves the
    // saving, the redraw and the notice to do here.
    if (!myGlobal.days().discardTimerOverLimit(clock().now())) {
        // A tick that already runs means the state is on screen, so coming back needs no second
        // redraw.
        if (!tick_.running())
            showTimerState();
        return;
    }
    timerStopped();
    const QStringList message{text("cronoMarcha", 2), QString::number(prefs.maxCounterTime),
                              text("horasCorto"), text("cronoMarcha", 3)};
    showNotice(text("cronoMarcha", 1), joinedWords(message));
}

void View1::startCrono()
{
    if (!canStartTimer(prefs, today_))
        return;
    // The screen has stood open past midnight, and a timer on its day would start a day late. The
    // screen is made afresh for the new day, and starts it there.
    if (clock().today() != today_) {
        goTo(view1Scene, Slide::none, {.startTimer = true});
        return;
    }
    myGlobal.days().startTimer(clock().now());
    savePreferences();
    showTimerState();
}

void View1::tickCrono() const
{
    rows_->showElapsed(elapsedTime(prefs, clock().now()));
}

void View1::stopCronoAddHours()
{
    stopCronoAdding(Hours::ordinary, text("crono", 3));
}

void View1::stopCronoAddLDC()
{
    stopCronoAdding(Hours::extra, text("crono", 5) + u' '
                                      + ldcDisplayTitle(language(), prefs.textoLDC) + u" ?"_s);
}

void View1::stopCronoAdding(Hours which, const QString& question)
{
    // What is shown now is what gets added, however long the question stands.
    const SignedTime elapsed = elapsedTime(prefs, clock().now());
    rows_->showElapsed(elapsed);
    // Nothing is stopped until the question is accepted. The elapsed time is copied into the
    // action, since this method has returned by then.
    const auto add = [this, which, elapsed] {
        myGlobal.days().stopTimerAdding(which, elapsed);
        timerStopped();
    };
    confirm(question, {}, add, "no");
}

void View1::discardCrono()
{
    const auto discard = [this] { stopCronoSilently(); };
    confirm(text("crono", 7), {}, discard, "no");
}

void View1::stopCronoSilently()
{
    myGlobal.days().discardTimer();
    timerStopped();
}

void View1::timerStopped()
{
    // Call this after days() has ended the timer: the redraw reads the flag again to choose the
    // menu rows and to decide on the tick.
    savePreferences();
    showTimerState();
}

} // namespace tallyra
