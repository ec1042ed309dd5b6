#include "screens/day/view1.h"

#include "shell/tutorial.h"

namespace tallyra {

void View1::create()
{
    std::ignore = readable(enterDay(myGlobal, today_, myGlobal.flagCalendar));
    savePreferences();
    myGlobal.mainChangeButtons(prefs.activeDay);

    const QDate day = activeDate(prefs);
    const QDate yesterday = clock().now().addSecs(-24 * 3600LL).date();
    drawFrame({.title = dayTitle(language(), day, today_, yesterday),
               .subtitle = weekdayName(language(), day),
               .font = myGlobal.userFont});
    layoutDayScreen();
}

void View1::didShow()
{
    Screen::didShow();
    const bool cameForTheDay = std::exchange(myGlobal.flagCalendar, false);
    if (!cameForTheDay && isClosingReminderDue(prefs, today_))
        showNoticeOf("mesTerminado");
    checkTimerOnEntry();
    if (params() != nullptr && params()->startTimer)
        startCrono();
    if (prefs.showTutorial && !stage().isLandscape())
        offerTutorial();
}

void View1::willHide()
{
    tick_.cancel();
    rows_->pauseHourglass();
}

void View1::reCreate()
{
    myGlobal.flagCalendar = true;
    prefs.isDayActive = true;
    Screen::reCreate();
}

void View1::layoutDayScreen()
{
    const QRectF area = workArea();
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
    if (!prefs.hoyGuardado && prefs.autoSave)
        saveDay();
    rows_->refresh(isTimerAvailable());
    refreshBarButtons();
}

void View1::refreshBarButtons()
{
    navBar().changeLeftButton(
        barButton(prefs.isCounterActive ? "images/month_off_.png" : "images/month_on_.png",
                  [this] { openDayPicker(); }));

    if (!prefs.autoSave) {
        const auto saveByHand = [this] {
            if (!prefs.hoyGuardado)
                saveDay();
            refreshDayScreen();
        };
        navBar().changeRightButton(
            barButton(prefs.hoyGuardado ? "images/dayfull_off_.png" : "images/dayfull_on_blue_.png",
                      saveByHand));
    } else if (!hasBigTimer()) {
        navBar().changeRightButton(
            barButton(isTimerAvailable() ? "images/timer4_on_.png" : "images/timer4_off.png",
                      [this] { toggleTimerMenu(); }));
    }
}

void View1::offerTutorial()
{
    const auto answered = [this](int button) {
        if (button == 2)
            runTutorialIfUpright(myGlobal, overlay());
        else
            prefs.showTutorial = false;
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
    if (stepDayCount(prefs, count, direction))
        dayChanged();
}

void View1::stepTime(Hours which, int direction)
{
    if (stepDayTime(prefs, which, direction))
        dayChanged();
}

void View1::typeCount(DayRows::Count count)
{
    openKeyboard({.tipo = Keypad::Kind::count, .valor = prefs.*count},
                 [this, count](const NumberKeyboardResult& result) {
                     prefs.*count = result.valor;
                     dayChanged();
                 });
}

void View1::typeTime(Hours which)
{
    const Time time = dayTime(prefs, which);
    openKeyboard(
        {.tipo = Keypad::Kind::time, .valorHoras = time.hours(), .valorMinutos = time.minutes()},
        [this, which](const NumberKeyboardResult& result) {
            setDayTime(prefs, which, {result.horas, result.minutos});
            dayChanged();
        });
}

void View1::dayChanged()
{
    markChanged(prefs);
    // The day's save writes the preferences along with the day, and also when it fails.
    if (!prefs.autoSave)
        savePreferences();
    refreshDayScreen();
}

void View1::saveDay()
{
    const Result<DaySaved> saved = saveActiveDay(myGlobal);
    if (!written(saved))
        return;
    if (const std::optional<int> added = saved->minutesAdded) {
        showNotice(u"%1 %2 %3"_qs.arg(text("minutesAdded", 1), QString::number(*added),
                                      text("minutesAdded", 2)),
                   text("minutesAdded", 3));
    }
    showWarnings(*saved);
}

void View1::showWarnings(const DaySaved& saved) const
{
    QStringList titles;
    QStringList messages;
    for (const auto& [applies, key] :
         {std::pair(saved.fewerReturnVisitsThanStudies, "reviseRevisitas"),
          std::pair(saved.activityWithoutTime, "reviseHoras")}) {
        if (applies) {
            titles << text(key, 1);
            messages << text(key, 2);
        }
    }
    if (!titles.isEmpty())
        showNotice(titles.join(' '), messages.join(' '));
}

void View1::openDayPicker()
{
    if (prefs.isCounterActive)
        return;
    const auto open = [this] { goTo("seleccionaDia1"); };
    if (prefs.hoyGuardado)
        open();
    else
        confirm(text("lostDayData", 1), text("lostDayData", 2), open);
}

void View1::openStudiesPicker()
{
    prefs.isDayActive = true;
    savePreferences();
    goTo("seleccionaEstudiantes", Slide::left);
}

} // namespace tallyra
