/*
 * Checks the month screen: its list of days, the totals and goal figures, the way into a single
 * day and the closing of a month. The fixture stores two days before it opens the tab, so each
 * test starts with 12:35 in March 2018. Moving the clock into April and tapping the tab again
 * makes March a finished month that can be closed.
 */
#include "platform/progressView.h"
#include "testing.h"

namespace tallyra {
namespace {

struct MonthScreen : AppTest {
    MonthScreen()
    {
        app.storeDay(
            {.day = 15, .publicaciones = 3, .horas = 2, .minutos = 35, .estudiantes = {1}});
        // Study 1 is on both days, so the total of 2 counts different studies and not the 3
        // entries.
        app.storeDay({.day = 2, .publicaciones = 4, .horas = 10, .estudiantes = {1, 2}});
        app.tap("tab2");
    }

    void comeBackOn(QDate date)
    {
        app.clock.setNow({date, QTime(9, 0)});
        app.tap("tab2");
    }

    const QString second = "Day 2, Friday";
    const QString fifteenth = "Day 15, Thursday (Today)";
};

TEST_F(MonthScreen, ListsTheDaysOverTheirTotalsAndTheGoal)
{
    EXPECT_EQ(app.title(), "March 2018");
    EXPECT_LT(app.centerOf(second).y(), app.centerOf(fifteenth).y());
    EXPECT_EQ(app.textOf("totalPub"), "7");
    // 2:35 and 10:00 make 755 minutes. Of the 1200 in the goal 445 are left, which is 7:25. The
    // average is 755 / 2 days = 377.5, shown as 6:17, and the need is 445 / 16 remaining days =
    // 27.8, shown as 0:27: both are cut, not rounded.
    EXPECT_EQ(app.textOf("totalHor"), "12:35");
    EXPECT_EQ(app.textOf("totalEst"), "2");
    EXPECT_EQ(app.textOf("goal"), "-7:25");
    EXPECT_EQ(app.textOf("pace"), "+3:00");
    EXPECT_EQ(app.imageOf("paceIcon"), "images/rabbit_orange_.png");
    EXPECT_EQ(app.textOf("average"), "6:17 /day");
    EXPECT_EQ(app.textOf("needed"), "0:27 /day");
    EXPECT_DOUBLE_EQ(app.find<ProgressView>("elapsedBar").progress(), 15.0 / 31);
    EXPECT_DOUBLE_EQ(app.find<ProgressView>("doneBar").progress(), 755.0 / 1200);

    app.prefs().ordenInverso = true;
    app.prefs().precuModePersonalActive = false;
    comeBackOn({2018, 4, 15});
    EXPECT_GT(app.centerOf(second).y(), app.centerOf("Day 15, Thursday").y());
    EXPECT_FALSE(app.shows("goal"));
}

TEST_F(MonthScreen, ASecondTapOpensTheDayUnlessWorkWouldBeLost)
{
    app.tap("leftButton");
    app.tap(second);
    // Tapping another day moves the selection instead of opening that day.
    app.tap(fifteenth);
    app.rotate();
    EXPECT_EQ(app.screen(), view2Scene);
    EXPECT_EQ(app.imageOf("leftButtonIcon"), "images/save2_on_.png");

    // Both obstacles hold here and the timer is reported first. The unsaved day gets its alert
    // only once the timer is off.
    app.prefs().hoyGuardado = false;
    app.prefs().isCounterActive = true;
    app.tap("leftButton");
    EXPECT_EQ(app.alertTitle(), app.text("cronoIsOn", 1));
    app.answer();
    app.prefs().isCounterActive = false;
    app.tap(fifteenth);
    EXPECT_EQ(app.alertTitle(), app.text("dayNotSaved", 1));
    app.answer();

    app.prefs().hoyGuardado = true;
    app.tap(second);
    app.tap(second);
    EXPECT_EQ(app.title(), "2 March 2018");
    EXPECT_EQ(app.textOf("pub"), "4");
}

TEST_F(MonthScreen, ClosingMovesTheMonthIntoTheHistoryAndItsMinutesIntoTheNext)
{
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("notPeriodFinish", 1));
    app.answer();

    app.prefs().precuMode = 4;
    comeBackOn({2018, 4, 5});
    app.tap("rightButton");
    app.answer("CANCEL");
    EXPECT_TRUE(app.prefs().isPeriodActive);

    app.tap("rightButton");
    app.answer("YES");
    EXPECT_EQ(app.screen(), view3Scene);
    // 12:35 splits into 12:00 for the history row and 35 minutes for April.
    EXPECT_EQ(app.alertTitle(), u"Carrying\u00a035\u00a0min to next month"_qs);
    app.answer();
    EXPECT_EQ(app.textOf("rowTitle"), "March 2018");
    EXPECT_EQ(app.textOf("rowNote"), "Regular Pioneer");
    EXPECT_EQ(app.textOf("rowHor"), "12:00");
    EXPECT_TRUE(app.shows("images/year_on_.png"));
    EXPECT_TRUE(app.shows("images/5_off_.png"));

    app.tap("tab2");
    EXPECT_EQ(app.title(), app.text("appTitle"));
    EXPECT_TRUE(app.shows(app.text("noDatos", 2)));
    EXPECT_FALSE(app.shows("band"));

    app.restart();
    // This tap adds no time, so the 0:35 in the stored day is what March handed over.
    app.tap("vidMas");
    EXPECT_EQ(app.storedDay().time(), Time(0, 35));
    EXPECT_EQ(app.storedDay().publicaciones, 0);
    EXPECT_EQ(app.prefs().periodMonth, 4);
}

TEST_F(MonthScreen, AFailedClosingSaysSoAndStays)
{
    comeBackOn({2018, 4, 5});
    app.folder.refuseWrites("year");
    app.tap("rightButton");
    app.answer("YES");
    EXPECT_EQ(app.alertTitle(), app.text("saveError", 1));
    // A count of one shows that no message about carried minutes follows the error.
    EXPECT_EQ(app.alertCount(), 1);
    EXPECT_EQ(app.screen(), view2Scene);
}

} // namespace
} // namespace tallyra
