/*
 * Opens the day picker from the day screen, chooses days and checks which day is then edited.
 * Choosing and accepting are separate steps: a tap on a number marks it, and the save button or a
 * second touch loads that day, unless it lies ahead or cannot be read. The clock stands at 15
 * March 2018 until a test moves it.
 */
#include "core/day.h"
#include "testing.h"

namespace tallyra {
namespace {

struct DayPicker : AppTest {
    void openPicker()
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        app.tap("leftButton");
        ASSERT_EQ(app.screen(), seleccionaDia1Scene);
    }
};

TEST_F(DayPicker, AnotherDayIsPickedAndEdited)
{
    app.storeDay({.day = 3, .publicaciones = 4});
    openPicker();
    // With no day chosen the button is in its off state, and a tap on it must not leave the
    // picker.
    app.tap("images/save2_off_.png");
    EXPECT_EQ(app.screen(), seleccionaDia1Scene);

    app.tap("9");
    app.tap("3");
    EXPECT_EQ(app.textOf("selectedDay"), "3");
    app.tap("images/save2_on_.png");
    EXPECT_EQ(app.title(), "3 March 2018");
    app.tap("pubMas");
    EXPECT_THAT(app.folder.sql("SELECT day || ' ' || publicaciones FROM period"),
                ElementsAre("3 5"));
}

TEST_F(DayPicker, ASecondTouchAcceptsEvenAfterTurningTheDevice)
{
    app.tap("pubMas");
    openPicker();
    app.tap("14");
    app.rotate();
    EXPECT_TRUE(app.shows("images/save2_on_.png"));
    app.tap("selectedDay");
    EXPECT_EQ(app.title(), "Yesterday, 14 March 2018");
    // The 15th holds a 1, so the zero shows that the 14th was really loaded.
    EXPECT_EQ(app.textOf("pub"), "0");
}

TEST_F(DayPicker, ADayToComeIsRefusedUntilTheMonthIsOver)
{
    app.tap("pubMas");
    openPicker();
    app.tap("30");
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("errorDia"));
    app.answer();
    EXPECT_EQ(app.textOf("selectedDay"), "30");

    // The month begun by the first tap is still March, so in April its 30th has passed and can be
    // opened.
    app.clock.setNow({QDate(2018, 4, 2), QTime(9, 0)});
    app.open(seleccionaDia1Scene);
    EXPECT_TRUE(app.shows("March"));
    app.tap("30");
    app.tap("rightButton");
    EXPECT_EQ(app.title(), "30 March 2018");
    EXPECT_EQ(app.alertCount(), 0);
}

TEST_F(DayPicker, BackKeepsAnUnsavedDay)
{
    app.prefs().autoSave = false;
    app.open(view1Scene);
    app.tap("pubMas");
    app.tap("leftButton");
    app.answer(app.text("si"));
    app.tap("2");
    // The 2 was marked but not accepted, so going back must return to the 15th with its unsaved
    // count.
    app.tap("leftButton");
    EXPECT_EQ(activeDate(app.prefs()), QDate(2018, 3, 15));
    EXPECT_EQ(app.textOf("pub"), "1");
}

TEST_F(DayPicker, ADayThatCannotBeReadIsNotOpenedAsAnEmptyOne)
{
    app.storeDay({.day = 3, .publicaciones = 4});
    app.openDay({.videos = 1});
    openPicker();
    // Renaming the table makes reading fail without losing the rows. Marking a day raises no
    // notice; accepting it does.
    app.folder.sql("ALTER TABLE period RENAME TO away");
    app.tap("3");
    ASSERT_EQ(app.alertCount(), 0);
    app.tap("rightButton");
    EXPECT_EQ(app.alertTitle(), app.text("readError", 1));
    EXPECT_EQ(app.screen(), seleccionaDia1Scene);
    EXPECT_EQ(app.prefs().activeDay, 15);

    app.answer();
    app.folder.sql("ALTER TABLE away RENAME TO period");
    app.tap("rightButton");
    EXPECT_EQ(app.textOf("pub"), "4");
}

TEST_F(DayPicker, AStoredDayShowsItsHoursElseItsExtraHoursElseAPen)
{
    struct Case {
        DayData day;
        bool ldc;
        QString icon;
        QStringList times;
    };
    // Ordinary hours win over extra ones, so 1:30 is shown and not 2:00. With ldc off, stored
    // extra hours get just the pen and no time.
    for (const auto& [day, ldc, icon, times] :
         {Case{
              {.horas = 1, .minutos = 30, .horas2 = 2}, true, "images/horas_orange_.png", {"1:30"}},
          Case{{.horas2 = 2}, true, "images/ldc2_orange.png", {"2:00"}},
          Case{{.horas2 = 2}, false, "images/pen_orange_.png", {}}}) {
        app.prefs().ldc = ldc;
        app.storeDay(day);
        app.open(seleccionaDia1Scene);
        EXPECT_TRUE(app.shows(icon));
        EXPECT_EQ(app.texts().filter(":"), times);
        app.tap("15");
        EXPECT_FALSE(app.shows(icon));
    }
}

} // namespace
} // namespace tallyra
