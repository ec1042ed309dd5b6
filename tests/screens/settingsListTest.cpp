/*
 * Works through the rows of the settings list and checks their effect in three places: the value
 * shown in the row, the stored preferences and the screens that depend on them. The fixture opens
 * the list, and tapRow() returns to it whenever a test has gone elsewhere. pick() and valueOf()
 * handle wheels and row values. Many tests loop over a table of rows and leave each change in
 * place, so a later case runs on top of the earlier ones. Restarts and clock changes show that a
 * setting reaches further than the list.
 */
#include "platform/tableView.h"
#include "support/sampleRecords.h"
#include "testing.h"

#include <QFile>
#include <QJsonArray>
#include <QUrl>

namespace tallyra {
namespace {

struct SettingsList : AppTest {
    SettingsList() { app.tap("tab5"); }

    void tapRow(const QString& label)
    {
        // From a form or another tab the list is opened first. When it is already showing, its tab
        // is not tapped again.
        if (app.screen() != view5Scene)
            app.tap("tab5");
        app.scrollTo(label);
        app.tap(label);
    }

    /// Turns columns of a row's wheel, each by some rows, and accepts.
    void pick(const QString& label, const std::vector<int>& rowsByColumn)
    {
        tapRow(label);
        const QPointF middle = app.centerOf("wheel");
        // The wheel is 280 wide and shared equally among the columns. With four columns each gets
        // 70, and the taps fall 105 and 35 left and right of the middle.
        const double columnWidth = 280.0 / double(rowsByColumn.size());
        double x = middle.x() - 140 + columnWidth / 2;
        for (const int rows : rowsByColumn)
            app.turnWheel({std::exchange(x, x + columnWidth), middle.y()}, -rows);
        app.tap("wheelDone");
    }

    /// The text or the switch image at the right of a label.
    [[nodiscard]] QString valueOf(const QString& label)
    {
        app.scrollTo(label);
        for (const Node* node : app.find(label).parent()->children()) {
            if (node->id() == "value")
                return static_cast<const Text*>(node)->text();
            if (node->id() == "switch")
                return static_cast<const Image*>(node)->file();
        }
        // Tells a row with neither a value nor a switch from one whose value is empty, which
        // returns "".
        return "no value";
    }

    [[nodiscard]] QJsonValue stored(const char* key) const { return app.folder.prefs()[key]; }
};

TEST_F(SettingsList, EachSwitchFlipsAndSavesItsOwnPreferenceAlone)
{
    const std::vector<std::pair<const char*, const char*>> switches{
        {"lefthand", "userLeftHand"},
        {"efecto3D", "efecto3D"},
        {"linesSep", "userLine"},
        {"calculator", "calculator"},
        {"bigCrono", "bigCronometro"},
        {"roundToHours", "roundToHours"},
        {"ordenInverso", "ordenInverso"},
        {"protectedMode", "protectedMode"},
        {"autoSave", "autoSave"},
        {"estaM", "precuModePersonalActive"},
        {"estaY", "precuModePersonalYearActive"},
    };
    for (const auto& [label, key] : switches) {
        // The whole set of preferences is copied and one key flipped. Comparing all of it also
        // catches a switch that changes its neighbour.
        QJsonObject expected = app.folder.prefs();
        const bool isOn = !expected[key].toBool();
        expected[key] = isOn;
        tapRow(app.text(label));
        EXPECT_TRUE(app.folder.prefs() == expected) << key;
        EXPECT_EQ(valueOf(app.text(label)),
                  isOn ? "images/button_on_blue_.png" : "images/button_off_.png");
    }
}

TEST_F(SettingsList, TheDayScreenFollowsItsSwitches)
{
    const auto countShown = [&](auto isCounted) {
        return std::ranges::count_if(app.shownNodes(), isCounted);
    };
    const auto isLine = [](const Node* node) { return dynamic_cast<const Line*>(node) != nullptr; };
    const auto background = [&] { return app.stage().screenshot().pixel(1, 150); };

    const std::vector<std::pair<const char*, std::function<bool()>>> effects{
        {"lefthand", [&] { return app.centerOf("pubMas").x() < app.centerOf("pub").x(); }},
        {"efecto3D", [&] { return background() != qRgb(255, 255, 255); }},
        {"linesSep", [&] { return countShown(isLine) < 4; }},
        {"calculator", [&] { return app.shows("pubKeyb"); }},
        {"bigCrono", [&] { return app.shows("cronometro"); }},
        {"autoSave", [&] { return app.shows("images/dayfull_off_.png"); }},
    };
    for (const auto& [label, isInEffect] : effects) {
        app.tap("tab1");
        // Checked before the tap as well, so an effect that was there all along, or came from an
        // earlier switch, cannot pass for this one.
        EXPECT_FALSE(isInEffect()) << label;
        tapRow(app.text(label));
        app.tap("tab1");
        EXPECT_TRUE(isInEffect()) << label;
    }
}

TEST_F(SettingsList, TheMonthAndYearScreensFollowTheirSwitches)
{
    storeSampleRecords(app);
    const auto listsFirst = [&](const QString& first, const QString& second) {
        return app.shows(first) && app.shows(second)
               && app.centerOf(first).y() < app.centerOf(second).y();
    };
    // Tries to add a month and reports whether that was allowed. The alert is answered in either
    // case, because it would cover the rows tapped next.
    const auto letsAMonthBeAdded = [&] {
        app.tap("leftButton");
        const bool locked = app.alertTitle() == app.text("protectedModeOn", 1);
        if (app.alertCount() > 0)
            app.answer();
        return !locked;
    };

    const std::vector<std::tuple<const char*, const char*, std::function<bool()>>> effects{
        {"estaM", "tab2", [&] { return !app.shows("goal"); }},
        {"estaY", "tab3", [&] { return app.shows("goal"); }},
        {"ordenInverso", "tab2", [&] { return listsFirst("Day 10, Saturday", "Day 8, Thursday"); }},
        {"protectedMode", "tab3", letsAMonthBeAdded},
    };
    for (const auto& [label, tab, isInEffect] : effects) {
        app.tap(tab);
        EXPECT_FALSE(isInEffect()) << label;
        tapRow(app.text(label));
        app.tap(tab);
        EXPECT_TRUE(isInEffect()) << label;
    }
}

TEST_F(SettingsList, AMonthIsShownAndClosedWithTheChosenModeAndRounding)
{
    app.storeDay({.horas = 2, .minutos = 30});
    // Turns the rounding off. Left on, closing the month would move the 30 minutes on and the
    // history would not show 2:30.
    tapRow("Whole Hours Only");
    pick("Mode", {3});
    app.tap("tab2");
    EXPECT_EQ(app.textOf("subtitle"), "Regular Pioneer");
    // The mode brings 70 hours a month, and 70:00 - 2:30 = 67:30. For the year it is 840:00 - 2:30
    // = 837:30.
    EXPECT_EQ(app.textOf("goal"), "-67:30");

    app.clock.setNow(app.clock.now().addMonths(1));
    app.open(view2Scene);
    app.tap("rightButton");
    app.answer("YES");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"2:30", "Regular Pioneer"}));
    EXPECT_EQ(app.textOf("goal"), "-837:30");
}

TEST_F(SettingsList, TheWeekStartTurnsTheCalendar)
{
    // The row switches between two values and starts on Monday, so the first tap gives Sunday and
    // the second Monday again.
    for (const auto& [weekday, heading] : {std::pair("Sunday", "Sun"), {"Monday", "Mon"}}) {
        tapRow("Week Starts On");
        EXPECT_EQ(valueOf("Week Starts On"), weekday);
        app.restart();
        app.tap("leftButton");
        // The week has seven columns, so a heading within the first seventh of the width is in the
        // first one.
        EXPECT_LT(app.centerOf(heading).x(), app.stage().width() / 7);
    }
}

TEST_F(SettingsList, TheMinutesStepAndTheTimerLimitReachTheDayScreen)
{
    pick("Minutes per Tap", {1});
    EXPECT_EQ(valueOf("Minutes per Tap"), "15");
    pick("Timer Limit in Hours", {-13});
    EXPECT_EQ(valueOf("Timer Limit in Hours"), "2");

    app.restart();
    app.tap("minMas");
    EXPECT_EQ(app.textOf("timeMinutes"), "15");
    app.tap("rightButton");
    app.tap("Start timer");
    // Three hours are more than the limit of two set above, so the timer is discarded when the app
    // starts again.
    app.clock.setNow(app.clock.now().addSecs(3 * 3600LL));
    app.restart();
    EXPECT_EQ(app.alertTitle(), "Timer discarded");
}

TEST_F(SettingsList, AModeBringsItsGoalsAndAHiddenGoalTakesNoTap)
{
    pick("Mode", {3});
    EXPECT_EQ(valueOf("Mode"), "Regular Pioneer");
    EXPECT_EQ(valueOf("Monthly Goal"), "70");
    EXPECT_EQ(valueOf("Yearly Goal"), "840");
    // Twelve times the monthly 70.
    EXPECT_EQ(stored("precuModePersonalYear"), 840);

    pick("Mode", {-3});
    for (const char* goal : {"Monthly Goal", "Yearly Goal"}) {
        // Without goals the rows stay in the list with an empty value, and a tap on them must not
        // open a wheel.
        EXPECT_EQ(valueOf(goal), "");
        tapRow(goal);
        EXPECT_FALSE(app.shows("wheel"));
    }
}

TEST_F(SettingsList, OnlyTheYearlyGoalCanBeZero)
{
    pick("Monthly Goal", {9, 9, 9, 9});
    EXPECT_EQ(valueOf("Monthly Goal"), "299");
    // Turned all the way down the wheel stands at zero, which is not accepted as a monthly goal:
    // the 299 stays.
    pick("Monthly Goal", {-9, -9, -9, -9});
    EXPECT_EQ(stored("precuModePersonal"), 299);

    // Switches the yearly goal on first, since its row takes no tap while the goal is hidden.
    tapRow("Yearly Statistics");
    pick("Yearly Goal", {9, 9, 9, 9});
    EXPECT_EQ(valueOf("Yearly Goal"), "2999");
    pick("Yearly Goal", {-9, -9, -9, -9});
    EXPECT_EQ(stored("precuModePersonalYear"), 0);
}

TEST_F(SettingsList, AWheelThatIsCancelledChangesNothingAndOneThatIsTurnedStaysOpen)
{
    // A copy, so that it can be compared with the preferences after the wheel is gone.
    const Preferences before = app.prefs();
    tapRow("Mode");
    app.turnWheel(app.centerOf("wheel"), -2);
    // A tap outside the wheel closes it and drops the turn.
    app.tapAt({100, 100});
    EXPECT_FALSE(app.shows("wheel"));
    EXPECT_TRUE(app.prefs() == before);

    tapRow("Mode");
    app.turnWheel(app.centerOf("wheel"), -2);
    // The wheel must keep its turned position through both turns of the screen: two rows on from
    // mode 1 give 3.
    app.rotate();
    app.rotate();
    app.tap("wheelDone");
    EXPECT_EQ(app.prefs().precuMode, 3);
}

TEST_F(SettingsList, TwelveTapsGoThroughEveryColorSetAndBackToTheFirstRun)
{
    const QJsonObject firstRun = app.folder.prefs();
    // The app starts with set 1, so the first tap gives 2. Eleven taps reach 12, and the one after
    // the loop wraps round to 1.
    for (int set = 2; set <= 12; ++set) {
        tapRow("Color Theme");
        // Sets are numbered from 1 and the array from 0.
        const Colors& colors = colorSets.at(std::size_t(set - 1)).colors;
        EXPECT_EQ(valueOf("Color Theme"), QString::number(set));
        EXPECT_EQ(app.find<Text>("Color Theme").color(), Color(colors.userCellFontColor));
        // The stored preferences are read back and their colours compared as a whole, not just the
        // one of the label.
        EXPECT_TRUE(Colors(Preferences::fromJson(app.folder.prefs())) == colors) << set;
        EXPECT_TRUE(app.shows("images/set_on_.png"));

        app.tap("tab1");
        const auto tint = app.find<Image>("images/books_orange_.png").tint();
        // In sets 4 and 9 the icon is tinted black; in the others it keeps its own colours.
        EXPECT_EQ(tint, set == 4 || set == 9 ? std::optional(colors::black) : std::nullopt) << set;
    }
    tapRow("Color Theme");
    EXPECT_TRUE(app.folder.prefs() == firstRun);
    // Without the iOS theme no colour set may touch the status bar.
    EXPECT_EQ(app.device.statusBar, std::nullopt);
}

TEST_F(SettingsList, UnderTheIosThemeTheStatusBarFollowsTheColorSet)
{
    app.prefs().theme = "IOS";
    for (int tap = 1; tap <= 12; ++tap) {
        tapRow("Color Theme");
        // The twelve taps pass through 2 to 12 and then 1, so each set is checked once. Sets 1, 2,
        // 4 and 10 take the dark bar, stored as 1, and the rest the translucent one, stored as 2.
        const bool dark = QList{1, 2, 4, 10}.contains(app.prefs().colorTheme);
        EXPECT_EQ(stored("statusBar"), dark ? 1 : 2);
        EXPECT_EQ(app.device.statusBar,
                  dark ? Device::StatusBar::dark : Device::StatusBar::translucent);
    }
}

TEST_F(SettingsList, TheTutorialRunsOnlyUprightAndEndsWithATurn)
{
    app.prefs().showTutorial = true;
    app.rotate();
    tapRow("Show Tutorial");
    EXPECT_TRUE(app.shows(app.text("deviceVertical")));
    // The refusal must leave the flag alone, or the tutorial would count as seen without having
    // run.
    EXPECT_TRUE(app.prefs().showTutorial);

    // Stores the true that was so far set only in memory, so the false found below must have been
    // written when the tutorial started.
    must(app.myGlobal().savePreferences());
    app.rotate();
    tapRow("Show Tutorial");
    EXPECT_TRUE(app.shows("images/cancelNaranja.png"));
    EXPECT_EQ(stored("showTutorial"), false);
    app.rotate();
    EXPECT_FALSE(app.shows("images/cancelNaranja.png"));
}

TEST_F(SettingsList, EachFormRowOpensItsFormAndFindsTheListAsItWas)
{
    // The first pair is spelled out because the type of the list is taken from it; the braced ones
    // follow.
    for (const auto& [label, form] : {std::pair("Report by Email", editEmailDataScene),
                                      {"Report by SMS", editSMSDataScene},
                                      {"Report by WhatsApp", editWADataScene},
                                      {"Extra Hours", ldcConfigScene}}) {
        tapRow(label);
        EXPECT_EQ(app.screen(), form);
        app.tap("rightButton");
        EXPECT_EQ(app.screen(), view5Scene);
        // Checked without scrolling, so the list must have come back at the position it was left
        // in.
        EXPECT_TRUE(app.shows(label));
    }
}

TEST_F(SettingsList, EachLinkOpensItsAddress)
{
    for (const char* label : {"What's New", "Help", "Help Translate", "Video Channel"})
        tapRow(label);
    const MyGlobal& links = app.myGlobal();
    EXPECT_THAT(app.device.urls, ElementsAre(links.helpWebsite2(), links.helpWebsite(),
                                             links.helpWebsite3(), links.helpWebsite4()));

    // The recorded addresses are texts, and each is turned into a QUrl here so that its parts can
    // be read.
    for (const QUrl url : app.device.urls) {
        if (!url.isLocalFile())
            continue;
        QFile guide(url.toLocalFile());
        ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
        // A link into a local guide also names a place in it, so the file has to contain an
        // element with that id.
        EXPECT_TRUE(guide.readAll().contains("id=\"" + url.fragment().toUtf8() + '"'));
    }
}

TEST_F(SettingsList, NoLabelIsCutOrRunsIntoItsValueInAnyLanguage)
{
    // Gives the goal rows something to show, as an empty value could never collide with its label.
    app.prefs().precuMode = 9;
    app.prefs().precuModePersonalYearActive = true;
    app.resize({320, 480});
    for (const QString& code : langIndex) {
        app.prefs().langInUse = code;
        // Opened again for each language so that the rows are built with its texts.
        app.open(view5Scene);
        auto& list = app.find<TableView>("list");
        ASSERT_EQ(list.rowCount(), 32);
        for (int row = 1; row <= list.rowCount(); ++row) {
            // Scrolls without animation, so the row is in view before its group is read.
            list.scrollToRow(row, 0ms);
            const Node& group = *list.rowGroup(row);
            // Grows to enclose the nodes seen so far. It starts empty and meets nothing, so the
            // first node passes, and each later one has to stay clear of the whole area before it.
            QRectF taken;
            for (const Node* node : group.children()) {
                // Rectangles may lie behind the texts, and a node without width covers nothing, so
                // neither counts as an overlap.
                if (dynamic_cast<const Rect*>(node) != nullptr || node->width() == 0)
                    continue;
                const auto* text = dynamic_cast<const Text*>(node);
                EXPECT_TRUE((text == nullptr || !text->isCut()) && !taken.intersects(node->frame())
                            && group.bounds().contains(node->frame()))
                    << qPrintable(code) << " row " << row;
                taken |= node->frame();
            }
        }
    }
}

} // namespace
} // namespace tallyra
