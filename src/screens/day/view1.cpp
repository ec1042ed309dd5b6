/*
 * Builds the day screen over the working copy in the preferences and carries out what its rows ask
 * for. A step or a typed value changes the working copy, then passes through dayChanged to
 * refreshDayScreen, which saves if that is due and redraws the figures and bar buttons. On entry
 * keepsDay decides whether the active day stays. It is asked in create and again in didShow, which
 * then clears the shared flag.
 */
#include "screens/day/view1.h"

#include "screens/screens.h"
#include "shell/tutorial.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void View1::create()
{
    // The result is ignored on purpose: the screen is drawn from the preferences whether or not
    // the stored day could be read.
    std::ignore = readable(myGlobal.days().enter(today_, keepsDay()));
    savePreferences();
    myGlobal.mainChangeButtons(prefs.activeDay);

    const QDate day = activeDate(prefs);
    const QDate yesterday = clock().now().addSecs(-24 * 3600LL).date();
    drawFrame({.title = dayTitle(language(), day, today_, yesterday),
               .subtitle = weekdayName(language(), day),
               .font = myGlobal.userFont()});
    layoutDayScreen();
}

void View1::didShow()
{
    Screen::didShow();
    // Asked before the flag is cleared, as keepsDay would afterwards answer from the parameters
    // alone. Someone who came back to the same day is spared the closing reminder.
    const bool cameForTheDay = keepsDay();
    builds_->keepDay = false;
    if (!cameForTheDay && isClosingReminderDue(prefs, today_))
        showNoticeOf("mesTerminado");
    checkTimerOnEntry();
    if (const auto* given = paramsOf(*this); given != nullptr && given->startTimer)
        startCrono();
    if (prefs.showTutorial && !stage().isLandscape())
        offerTutorial();
}

void View1::willHide()
{
    // Stops the ticking while the screen is hidden.
    tick_.cancel();
    rows_->pauseHourglass();
}

bool View1::keepsDay() const
{
    const auto* given = paramsOf(*this);
    // Either source is enough: the shared flag serves entries that bring no parameters.
    return builds_->keepDay || (given != nullptr && given->keepDay);
}

void View1::reCreate()
{
    // Set before the screen is built again, since create asks keepsDay and would otherwise enter
    // today in place of the day being edited.
    builds_->keepDay = true;
    myGlobal.days().holdActive();
    Screen::reCreate();
}

void View1::layoutDayScreen()
{
    const QRectF area = workArea();
    // A null onBigTimer makes the rows leave out that button. The timer menu then hangs on the
    // bar's right button, provided days are saved automatically.
    rows_ = &body().add<DayRows>({
        .myGlobal = myGlobal,
        .area = area,
        .unit = unitFor(area.height()),
        .onStepCount = std::bind_front(&View1::stepCount, this),
        .onStepTime = std::bind_front(&View1::stepTime, this),
        .onTypeCount = std::bind_front(&View1::typeCount, this),
        .onTypeTime = std::bind_front(&View1::typeTime, this),
        .onStudies = [this] { openStudiesPicker(); },
        .onBigTimer = hasBigTimer() ? Action([this] { toggleTimerMenu(); }) : nullptr,
    });
    if (isTimerAvailable())
        drawTimerMenu();
    showTimerState();
}

void View1::refreshDayScreen()
{
    // Saving comes before drawing, so the figures and the bar's buttons show the state after the
    // save.
    if (isSaveDue(prefs))
        saveDay();
    rows_->refresh(isTimerAvailable());
    refreshBarButtons();
}

void View1::refreshBarButtons()
{
    navBar().changeLeftButton(
        barButton(prefs.isCounterActive ? u"images/month_off_.png"_s : u"images/month_on_.png"_s,
                  [this] { openDayPicker(); }));

    // The right button belongs to saving by hand if that is in use, and otherwise to the timer if
    // the rows have no big button for it. With automatic saving and a big button it is left as it
    // is.
    if (!prefs.autoSave) {
        const auto saveByHand = [this] {
            // Tested at the touch, not when the button was made, so a day already saved is not
            // written twice.
            if (!prefs.hoyGuardado)
                saveDay();
            refreshDayScreen();
        };
        navBar().changeRightButton(barButton(prefs.hoyGuardado ? u"images/dayfull_off_.png"_s
                                                               : u"images/dayfull_on_blue_.png"_s,
                                             saveByHand));
    } else if (!hasBigTimer()) {
        navBar().changeRightButton(
            barButton(isTimerAvailable() ? u"images/timer4_on_.png"_s : u"images/timer4_off.png"_s,
                      [this] { toggleTimerMenu(); }));
    }
}

void View1::offerTutorial()
{
    const auto answered = [this](int button) {
        // Answers count from 1, so 2 is the second button, text("si"). Any other answer marks the
        // tutorial as seen.
        if (button == 2)
            runTutorialIfUpright(myGlobal, overlay());
        else
            myGlobal.settings().tutorialSeen();
        savePreferences();
    };
    Alert::show(stage(), *this,
                {.title = text("deseaTutorial", 1),
                 .message = text("deseaTutorial", 2),
                 .buttons = {text("no"), text("si")},
                 .onAnswer = answered});
}

void View1::stepCount(DayRows::Count count, int direction)
{
    // A step that changes nothing returns false, and then nothing is marked, saved or redrawn.
    if (myGlobal.days().stepCount(count, direction))
        dayChanged();
}

void View1::stepTime(Hours which, int direction)
{
    if (myGlobal.days().stepTime(which, direction))
        dayChanged();
}

void View1::typeCount(DayRows::Count count)
{
    // The keyboard starts from the present value. Its result arrives later in the callback and
    // counts as a change even if the number is the same.
    openKeyboard({.tipo = Keypad::Kind::count, .valor = dayCount(prefs, count)},
                 [this, count](const NumberKeyboardResult& result) {
                     myGlobal.days().setCount(count, result.valor);
                     dayChanged();
                 });
}

void View1::typeTime(Hours which)
{
    const Time time = dayTime(prefs, which);
    openKeyboard(
        {.tipo = Keypad::Kind::time, .valorHoras = time.hours(), .valorMinutos = time.minutes()},
        [this, which](const NumberKeyboardResult& result) {
            myGlobal.days().setTime(which, {result.horas, result.minutos});
            dayChanged();
        });
}

void View1::dayChanged()
{
    // Marked first, so that the refresh at the end decides about saving with the change already
    // known.
    myGlobal.days().markChanged();
    // The day's save writes the preferences along with the day, and also when it fails.
    if (!prefs.autoSave)
        savePreferences();
    refreshDayScreen();
}

void View1::saveDay()
{
    const Result<DaySaved> saved = myGlobal.days().save();
    // After a failed save there is nothing to report about the day, so both notices are skipped.
    if (!written(saved))
        return;
    if (const std::optional<int> added = saved->minutesAdded) {
        showNotice(joinedWords(
                       {text("minutesAdded", 1), QString::number(*added), text("minutesAdded", 2)}),
                   text("minutesAdded", 3));
    }
    showWarnings(*saved);
}

void View1::showWarnings(const DaySaved& saved) const
{
    QStringList titles;
    QStringList messages;
    // Gathers the warnings that apply into one notice. If both do, their titles and messages are
    // joined with return visits first and hours second.
    for (const auto& [applies, key] :
         {std::pair(saved.fewerReturnVisitsThanStudies, "reviseRevisitas"),
          std::pair(saved.activityWithoutTime, "reviseHoras")}) {
        if (applies) {
            titles << text(key, 1);
            messages << text(key, 2);
        }
    }
    if (!titles.isEmpty())
        showNotice(joinedWords(titles), joinedWords(messages));
}

void View1::openDayPicker()
{
    const auto open = [this] { goTo(seleccionaDia1Scene); };
    // The button stays in the bar even when the picker may not open, and a touch then has no
    // effect.
    switch (dayPickerOpening(prefs)) {
    case DayPickerOpening::never:
        break;
    case DayPickerOpening::atOnce:
        open();
        break;
    case DayPickerOpening::afterConfirmation:
        confirm(text("lostDayData", 1), text("lostDayData", 2), open);
        break;
    }
}

void View1::openStudiesPicker()
{
    // Holds the day and saves it before leaving, so the picker ticks studies for the day shown
    // here.
    myGlobal.days().holdActive();
    savePreferences();
    goTo(seleccionaEstudiantesScene, Slide::left);
}

} // namespace tallyra
