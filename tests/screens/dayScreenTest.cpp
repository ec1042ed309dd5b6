/*
 * Works the day screen through its buttons, keypad, timer and studies, and checks the shown values
 * against the stored day and the saved preferences. What is being edited lives in the preferences
 * as a working copy, which is why it outlasts turns and restarts and a save that failed can be
 * tried again. Tests that set a preference directly open the screen again afterwards, so that it
 * is built from the new value. Where the clock matters, it is moved by hand before the screen is
 * entered or the timer read. The last test calls the timer functions without a screen.
 */
#include "core/workTimer.h"
#include "testing.h"

namespace tallyra {
namespace {

struct DayScreen : AppTest {
    // The screen is opened again so that it takes up the changed preference.
    void saveByHand()
    {
        app.prefs().autoSave = false;
        app.open(view1Scene);
    }

    void chooseFromTimerMenu(const QString& row)
    {
        app.tap("rightButton");
        app.tap(row);
    }

    [[nodiscard]] QString shownTime(const QString& id) const
    {
        return app.textOf(id + "Hours") + ':' + app.textOf(id + "Minutes");
    }

    /// The blank columns between the ink of the colon and that of the hours before it and of the
    /// minutes after it, as drawn.
    [[nodiscard]] std::pair<int, int> roomsBesideColon(const QString& id) const
    {
        const QImage shot = app.stage().screenshot();
        const QRect hours = app.find<Text>(id + "Hours").stageFrame().toRect();
        const QRect minutes = app.find<Text>(id + "Minutes").stageFrame().toRect();
        const StoredColor& background = app.prefs().userBackGroundColor;
        const QColor blank =
            QColor::fromRgbF(float(background.r), float(background.g), float(background.b));
        // A column counts as inked if one of its pixels within the height of the hours differs
        // from the background by more than 90, summed over red, green and blue. Faint edges stay
        // below that: 30 in each channel makes 90 and is still blank.
        const auto inked = [&](int x) {
            for (int y = hours.top(); y <= hours.bottom(); ++y) {
                const QColor pixel = shot.pixelColor(x, y);
                if (std::abs(pixel.red() - blank.red()) + std::abs(pixel.green() - blank.green())
                        + std::abs(pixel.blue() - blank.blue())
                    > 90)
                    return true;
            }
            return false;
        };
        // Leaves the ink of the colon first and then counts blank columns up to the next ink. With
        // a colon over columns 99 to 101 and hours ending at 95, the walk left from 100 counts 98,
        // 97 and 96, giving 3. The end column stops it where no ink follows.
        const auto roomFrom = [&](int x, int step, int end) {
            while (inked(x))
                x += step;
            int room = 0;
            for (; !inked(x) && x != end; x += step)
                ++room;
            return room;
        };
        const int colon = int(app.find<Text>(id + "Colon").stageFrame().center().x());
        return {roomFrom(colon, -1, hours.left()), roomFrom(colon, 1, minutes.right())};
    }

    [[nodiscard]] int gapBeforeColon(const QString& id) const { return roomsBesideColon(id).first; }

    /// The rooms beside the colon of the time, with each of the digits last in its hours and
    /// first in its minutes, after `show` has shown it.
    void expectEvenColon(const QString& id, const std::function<void(Time)>& show)
    {
        for (int digit = 0; digit < 10; ++digit) {
            // The minutes start with the digit modulo 6, so they stay below 60: 0 gives 0:09, 7
            // gives 7:12 and 9 gives 9:30.
            const Time time(digit, (digit % 6) * 10 + 9 - digit);
            show(time);
            // Measuring makes sense only once the screen shows the new time, so a mismatch ends
            // the helper here.
            ASSERT_EQ(shownTime(id), time.toString());
            const auto [before, after] = roomsBesideColon(id);
            EXPECT_NEAR(before, after, 1) << id.toStdString() << ' ' << shownTime(id).toStdString();
            EXPECT_GE(before, 2) << id.toStdString() << ' ' << shownTime(id).toStdString();
        }
    }
};

TEST_F(DayScreen, TheHoursStandAsCloseToTheColonWhateverTheirLastDigit)
{
    std::vector<int> gaps;
    for (const int hours : {1, 2, 4, 7, 11, 20}) {
        app.openDay({.horas = hours, .minutos = 50});
        ASSERT_EQ(shownTime("time"), QString::number(hours) + ":50");
        gaps.push_back(gapBeforeColon("time"));
    }
    // The digits differ in width and shape, so the gaps may vary by two columns, but not by more.
    EXPECT_LE(std::ranges::max(gaps) - std::ranges::min(gaps), 2) << testing::PrintToString(gaps);
}

TEST_F(DayScreen, EachColonStandsEvenlyBetweenTheHoursAndTheMinutes)
{
    // Without this the extra hours, and with them timeLDC, would not be on the screen.
    app.prefs().ldc = true;
    for (const QSize size : {QSize(360, 640), QSize(320, 480), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        app.resize(size);
        for (const char* id : {"time", "timeLDC"}) {
            expectEvenColon(id, [&](Time time) {
                app.openDay({.horas = time.hours(),
                             .minutos = time.minutes(),
                             .horas2 = time.hours(),
                             .minutos2 = time.minutes()});
            });
        }

        // The month editor shows both times side by side.
        app.tap("tab3");
        for (const char* id : {"time", "timeLDC"}) {
            expectEvenColon(id, [&](Time time) {
                // The editor reads its times from the store, so the month is saved first and the
                // screen then opened on it.
                must(app.store().saveMonthData(2018, 1,
                                               {.horas = time.hours(),
                                                .minutos = time.minutes(),
                                                .horas2 = time.hours(),
                                                .minutos2 = time.minutes()}));
                app.open(editMonthScene, {.mes = 1, .year = 2018});
            });
        }

        app.open(view1Scene);
        chooseFromTimerMenu(app.text("crono", 1));
        const QDateTime started = app.clock.now();
        expectEvenColon("elapsed", [&](Time time) {
            // The clock is set from the fixed start, so the steps do not add up. The longest,
            // 9:30, is 570 minutes and stays under the 900 at which a timer is discarded. The two
            // seconds let the display catch up.
            app.clock.setNow(started.addSecs(qint64(60) * (60 * time.hours() + time.minutes())));
            app.advance(2s);
        });
        // Ends the timer, so that the next size can start one of its own.
        chooseFromTimerMenu(app.text("crono", 6));
        app.answer(app.text("si"));
    }
}

TEST_F(DayScreen, TheFirstTapStoresTheDayAndStartsTheMonth)
{
    EXPECT_EQ(app.title(), "Today, 15 March 2018");
    EXPECT_EQ(app.textOf("subtitle"), "Thursday");
    EXPECT_THAT(app.folder.sql("SELECT id FROM period"), IsEmpty());

    app.tap("pubMas");
    EXPECT_THAT(app.folder.sql("SELECT day || ' ' || publicaciones FROM period"),
                ElementsAre("15 1"));
    EXPECT_EQ(app.folder.prefs()["isPeriodActive"], true);
    EXPECT_EQ(app.folder.prefs()["periodMonth"], 3);

    // The second tap finds the count at zero and must not take it below. A day left with nothing
    // in it loses its row, yet the month it started stays active.
    app.tap("pubMenos");
    app.tap("pubMenos");
    EXPECT_EQ(app.textOf("pub"), "0");
    EXPECT_THAT(app.folder.sql("SELECT id FROM period"), IsEmpty());
    EXPECT_TRUE(app.prefs().isPeriodActive);
}

TEST_F(DayScreen, TimeStepsStayWithinADay)
{
    // The buttons move by ten minutes and stop at both ends: 23:55 goes to 24:00 and not 24:05,
    // and 0:05 goes back to 0:00. Between them the step is exact and crosses the hour, as from
    // 1:05 to 0:55.
    const std::vector<std::tuple<Time, QString, QString>> cases{
        {{23, 55}, "minMas", "24:00"}, {{24, 0}, "minMas", "24:00"}, {{24, 0}, "minMenos", "23:50"},
        {{1, 5}, "minMenos", "0:55"},  {{0, 5}, "minMenos", "0:00"}, {{0, 7}, "minMas", "0:17"},
    };
    for (const auto& [start, button, expected] : cases) {
        app.openDay({.horas = start.hours(), .minutos = start.minutes()});
        app.tap(button);
        EXPECT_EQ(shownTime("time"), expected);
        EXPECT_EQ(app.storedDay().time().toString(), expected);
    }
}

TEST_F(DayScreen, CarriedMinutesStopAtAFullDay)
{
    app.prefs().minutesRemainLastPeriod = 40;
    app.openDay({.horas = 23, .minutos = 45});
    // Of the 40 carried minutes only 15 fit between 23:45 and 24:00, so 25 stay behind for another
    // day.
    app.tap("pubMas");
    EXPECT_EQ(app.storedDay().time(), Time(24, 0));
    EXPECT_EQ(app.prefs().minutesRemainLastPeriod, 25);
    // The number and its unit are joined by no-break spaces, which a plain space in the expected
    // text would not match.
    EXPECT_EQ(app.alertTitle(), u"Added\u00a015\u00a0min to this day"_qs);
    EXPECT_EQ(app.alertCount(), 1);
}

TEST_F(DayScreen, AFailedSaveKeepsTheDayAndTheCarryForTheNextTry)
{
    app.prefs().minutesRemainLastPeriod = 40;
    app.folder.refuseWrites("period");
    app.tap("pubMas");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    // Nothing that depends on the save may have moved: the day is not marked as saved, the month
    // not begun and the carry not spent. Spending it now would lose the 40 minutes.
    EXPECT_FALSE(app.prefs().hoyGuardado);
    EXPECT_FALSE(app.prefs().isPeriodActive);
    EXPECT_EQ(app.prefs().minutesRemainLastPeriod, 40);

    // A turn rebuilds the screen but must not raise the notice a second time.
    app.rotate();
    EXPECT_EQ(app.alertCount(), 1);

    app.folder.refuseWrites("period", false);
    // The restart saves the kept day, and the carry goes in with it: one publication and 0:40,
    // with nothing left over.
    app.restart();
    EXPECT_EQ(app.storedDay().publicaciones, 1);
    EXPECT_EQ(app.storedDay().time(), Time(0, 40));
    EXPECT_EQ(app.prefs().minutesRemainLastPeriod, 0);
}

TEST_F(DayScreen, ADayThatCannotBeReadIsNotShownAsEmpty)
{
    app.storeDay({.day = 15, .publicaciones = 7});
    app.storeDay({.day = 3, .publicaciones = 2});
    // Today's row exists but can no longer be read. The screen stays on the 3rd with its 2, since
    // an empty 15th would hide the stored 7.
    app.folder.sql("ALTER TABLE period RENAME TO away");
    app.open(view1Scene);
    EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
    EXPECT_EQ(app.title(), "3 March 2018");
    EXPECT_EQ(app.textOf("pub"), "2");
}

TEST_F(DayScreen, SavingByHandWaitsForTheButtonAndThenWarns)
{
    saveByHand();
    // Two studies against a single return visit, and no hours at all, are what the two warnings
    // after saving are about.
    app.prefs().hoyEstudiantes = {1, 2};
    app.tap("revMas");
    app.restart();
    EXPECT_EQ(app.textOf("rev"), "1");
    EXPECT_EQ(app.imageOf("rightButtonIcon"), "images/dayfull_on_blue_.png");
    // The count survived the restart in the working copy alone; the table still has nothing for
    // the day.
    EXPECT_TRUE(app.storedDay().isEmpty());

    app.tap("leftButton");
    EXPECT_EQ(app.alertTitle(), app.text("lostDayData", 1));
    app.answer("CANCEL");

    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), "Check the return visits. Check the hours.");
    // The warnings come after the save and do not hold it back.
    EXPECT_EQ(app.storedDay().revisitas, 1);
    EXPECT_EQ(app.imageOf("rightButtonIcon"), "images/dayfull_off_.png");
}

TEST_F(DayScreen, AChosenDayStaysThroughATurnAndIsReleasedByTheTab)
{
    app.openDay({.day = 14, .videos = 2});
    EXPECT_EQ(app.title(), "Yesterday, 14 March 2018");
    EXPECT_TRUE(app.shows("images/14_on_blue_.png"));
    EXPECT_EQ(app.imageOf("rightButtonIcon"), "images/timer4_off.png");

    app.tap("vidMas");
    app.rotate();
    EXPECT_EQ(app.textOf("vid"), "3");
    // The first entry after a rebuild still keeps the day, though it comes by the tab.
    app.tap("tab1");
    EXPECT_EQ(app.title(), "Yesterday, 14 March 2018");
    // A second tap on the tab, with no rebuild in between, lets the chosen day go and returns to
    // today.
    app.tap("tab1");
    EXPECT_EQ(app.title(), "Today, 15 March 2018");
}

TEST_F(DayScreen, AFinishedMonthOpensOnItsLastDayWithANotice)
{
    app.storeDay({.month = 2, .year = 2016, .day = 29, .videos = 4});
    // The 1st is stored after the 29th, so the day opened must be the last of the month, 29 in a
    // leap year, and not the one stored last.
    app.storeDay({.month = 2, .year = 2016, .day = 1, .videos = 1});
    app.restart();
    EXPECT_EQ(app.alertTitle(), app.text("mesTerminado", 1));
    EXPECT_EQ(app.title(), "29 February 2016");
    EXPECT_EQ(app.textOf("vid"), "4");
}

TEST_F(DayScreen, TheKeyboardSetsExtraHoursWhichAreDroppedOnceSwitchedOff)
{
    app.prefs().calculator = app.prefs().ldc = true;
    app.open(view1Scene);
    EXPECT_FALSE(app.shows("minMenos"));
    app.tap("minKeybLDC");
    for (const QString key : {"1", "7", "5", "OK"})
        app.tap("key" + key);
    // The last two digits are minutes and the rest hours: 1, 7, 5 reads as 1:75, which carries
    // over to 2:15.
    EXPECT_EQ(shownTime("timeLDC"), "2:15");
    EXPECT_EQ(app.storedDay().extraTime(), Time(2, 15));

    app.prefs().ldc = false;
    app.open(view1Scene);
    // Switching the extra hours off does not touch the stored day by itself; the next save writes
    // it without them.
    app.tap("pubMas");
    EXPECT_EQ(app.storedDay().extraTime(), Time());
}

TEST_F(DayScreen, TheLeftHandMirrorsTheButtons)
{
    app.prefs().userLeftHand = true;
    app.open(view1Scene);
    // The positions are shares of a stage 360 wide: 0.13 puts the button at 46.8, near the left
    // edge, and 0.83 puts the picture at 298.8.
    EXPECT_NEAR(app.centerOf("pubMas").x(), 0.13 * 360, 0.01);
    EXPECT_NEAR(app.centerOf("images/books_orange_.png").x(), 0.83 * 360, 0.01);
}

TEST_F(DayScreen, TheTimerSurvivesARestartAndAddsWhatItShowedWhenAsked)
{
    app.openDay({.minutos = 50});
    chooseFromTimerMenu("Start timer");
    EXPECT_FALSE(app.shows("minMas"));
    EXPECT_EQ(app.folder.prefs()["timeStartedAtMinute"], "00");

    // The timer began at 10:00, so it reads 1:20 on return. That comes from the saved start and
    // not from a count kept while running.
    app.clock.setNow({QDate(2018, 3, 15), QTime(11, 20)});
    app.restart();
    EXPECT_EQ(shownTime("elapsed"), "1:20");
    app.tap("leftButton");
    EXPECT_EQ(app.screen(), view1Scene);

    chooseFromTimerMenu("Discard timer");
    app.answer("NO");
    chooseFromTimerMenu("Add to Hours");
    // Three minutes pass while the question is open. The day gets the 1:20 shown when it was
    // asked, so 0:50 becomes 2:10 and not 2:13.
    app.advance(3min);
    app.answer("YES");
    EXPECT_EQ(app.storedDay().time(), Time(2, 10));
    EXPECT_EQ(app.folder.prefs()["isCounterActive"], false);
    EXPECT_TRUE(app.shows("minMas"));
    // A stopped timer must leave no tick waiting on the clock.
    EXPECT_EQ(app.clock.nextDue(), std::nullopt);
}

TEST_F(DayScreen, TheBigTimerAddsToTheExtraHoursPastMidnight)
{
    app.prefs().bigCronometro = app.prefs().ldc = true;
    app.clock.setNow({QDate(2018, 3, 15), QTime(23, 0)});
    app.open(view1Scene);
    app.tap("cronometro");
    app.tap("Start timer");
    // From 23:00 to 1:30 makes 2:30, all of it credited to the 15th, on which the timer was
    // started.
    app.clock.setNow({QDate(2018, 3, 16), QTime(1, 30)});
    app.restart();
    app.tap("cronometro");
    app.tap("Add to Hours 2");
    EXPECT_EQ(app.alertTitle(), "Add the time to Hours 2 ?");
    app.answer("YES");
    EXPECT_EQ(app.storedDay().day, 15);
    EXPECT_EQ(app.storedDay().extraTime(), Time(2, 30));
}

TEST_F(DayScreen, ATimerOverItsLimitOrBeforeItsStartIsDiscardedOnEntry)
{
    const QDateTime start = app.clock.now();
    // The limit is 900 minutes, or 15 hours, and reaching it is enough: 899 is kept and 900
    // discarded. A clock set back to before the start discards the timer too.
    for (const auto& [minutesLater, discarded] : {std::pair(899, false), {900, true}, {-1, true}}) {
        app.clock.setNow(start);
        app.open(view1Scene);
        startTimer(app.prefs(), start);
        app.clock.setNow(start.addSecs(60LL * minutesLater));
        app.open(view1Scene);
        EXPECT_EQ(app.prefs().isCounterActive, !discarded) << minutesLater;
        EXPECT_EQ(app.alertTitle(), discarded ? "Timer discarded" : "");
        // Puts the notice away, where there is one, before the next round.
        app.pressKey(Qt::Key_Return);
    }
    EXPECT_TRUE(app.storedDay().isEmpty());
}

TEST_F(DayScreen, OneTapStartsTheTimerOnTheNewDayOfAScreenLeftOpenPastMidnight)
{
    // The screen is not opened again, so it still shows the 15th when the menu is used. That one
    // choice has to move to the 16th and start the timer there.
    app.clock.setNow(app.clock.now().addDays(1));
    chooseFromTimerMenu("Start timer");
    EXPECT_TRUE(app.prefs().isCounterActive);
    EXPECT_EQ(app.prefs().activeDay, 16);
    EXPECT_EQ(app.title(), "Today, 16 March 2018");
    EXPECT_FALSE(app.shows("minMas"));
}

TEST_F(DayScreen, AnOpenKeyboardKeepsWhatWasTypedThroughTurns)
{
    app.prefs().calculator = true;
    app.open(view1Scene);
    app.tap("pubKeyb");
    app.tap("key4");
    app.tap("key+");
    // The first turn falls between the sign and the second number, so the pending 4 and the plus
    // must both survive for OK to give 6.
    app.rotate();
    app.tap("key2");
    app.rotate();
    EXPECT_EQ(app.textOf("display"), "2");
    EXPECT_EQ(app.textOf("sign"), "+");
    EXPECT_LE(app.find("keyOK").stageFrame().bottom(), app.stage().height());
    app.tap("keyOK");
    EXPECT_EQ(app.textOf("pub"), "6");
    EXPECT_EQ(app.storedDay().publicaciones, 6);
}

TEST_F(DayScreen, StudiesAreTickedInNameOrderAndSavedOnReturn)
{
    const int zoe = app.storeStudy({.nombre = "Zoe"});
    app.storeStudy({.nombre = "Álvaro"});
    const int bob = app.storeStudy({.nombre = "bob"});
    // No stored study has the id 99. The title counts it at first, but it is gone once the ticks
    // are saved.
    app.openDay({.day = 3, .estudiantes = {99}});
    app.tap("estudios");
    EXPECT_EQ(app.title(), "Studies: 1");
    EXPECT_LT(app.centerOf("bob").y(), app.centerOf("Zoe").y());
    // Case is ignored, so bob comes before Zoe, while the accented name sorts after both.
    EXPECT_LT(app.centerOf("Zoe").y(), app.centerOf("Álvaro").y());

    for (const QString name : {"Zoe", "Álvaro", "bob", "Álvaro"})
        app.tap(name);
    EXPECT_EQ(app.title(), "Studies: 2");
    app.tap("leftButton");
    EXPECT_EQ(app.storedDay().day, 3);
    // The ids are kept in the order of the names, bob before Zoe, though Zoe was ticked first and
    // has been stored longer. Álvaro was tapped twice and is out again.
    EXPECT_THAT(app.storedDay().estudiantes, ElementsAre(bob, zoe));
}

TEST_F(DayScreen, ATickedStudyKeepsTheDayWithoutANoticeUntilTheDayIsNextShown)
{
    const int ann = app.storeStudy({.nombre = "Ann"});
    app.storeDay({.month = 2, .day = 20, .videos = 1});
    app.restart();
    ASSERT_EQ(app.alertTitle(), app.text("mesTerminado", 1));
    app.answer();

    app.tap("estudios");
    app.tap("Ann");
    // Leaves the studies by another tab instead of the back button. The tick has to be saved all
    // the same, and the first return stays on the last day of February without repeating the
    // notice.
    app.tap("tab2");
    app.tap("tab1");
    EXPECT_EQ(app.alertTitle(), "");
    EXPECT_EQ(app.title(), "28 February 2018");
    EXPECT_THAT(app.storedDay().estudiantes, ElementsAre(ann));

    app.tap("tab2");
    app.tap("tab1");
    EXPECT_EQ(app.alertTitle(), app.text("mesTerminado", 1));
}

TEST(WorkTimer, CountsRealTimeAcrossDaylightSavingAndAddsNothingNegative)
{
    const auto elapsed = [](const char* start, const char* now) {
        // The offset in the text fixes the instant, which keeps the two passes through 02:30 on
        // the October night apart.
        const auto local = [](const char* iso) {
            return QDateTime::fromString(iso, Qt::ISODate).toLocalTime();
        };
        Preferences prefs = Preferences::firstRun();
        emptyWorkingCopy(prefs, local(start).date());
        startTimer(prefs, local(start));
        return elapsedTime(prefs, local(now));
    };
    // In UTC this runs from 00:30:45 to 01:30. The seconds of the start are dropped, so it counts
    // as a full hour, although the wall clock moved on by two.
    EXPECT_EQ(elapsed("2018-03-25T01:30:45+01:00", "2018-03-25T03:30+02:00"), SignedTime({1, 0}));
    EXPECT_EQ(elapsed("2018-10-28T01:30+02:00", "2018-10-28T03:30+01:00"), SignedTime({3, 0}));
    // The wall clock went back from 2:30 to 2:10, but in UTC this is 00:30 to 01:10, so 40 minutes
    // have passed.
    EXPECT_EQ(elapsed("2018-10-28T02:30+02:00", "2018-10-28T02:10+01:00"), SignedTime({0, 40}));
    EXPECT_EQ(elapsed("2018-10-28T02:30+01:00", "2018-10-28T02:50+01:00"), SignedTime({0, 20}));

    Preferences prefs = Preferences::firstRun();
    prefs.hoyHoras = 22;
    // The flag marks the hour as negative, and such a time must leave the 22:00 alone instead of
    // shortening the day.
    stopTimerAdding(prefs, Hours::ordinary, {{1, 0}, true});
    EXPECT_EQ(dayTime(prefs, Hours::ordinary), Time(22, 0));
    // 22:00 and 3:10 would make 25:10, so the sum is cut to a full day.
    stopTimerAdding(prefs, Hours::ordinary, {{3, 10}, false});
    EXPECT_EQ(dayTime(prefs, Hours::ordinary), fullDay);
}

} // namespace
} // namespace tallyra
