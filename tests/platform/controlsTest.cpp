/*
 * Drives scroll views, buttons, switches and tables with simulated touches and wheel turns, then
 * checks positions, callbacks and screenshots. The fixtures build their controls in member
 * initialisers, so each test starts afresh, and callbacks write to fixture fields that the tests
 * read.
 */
#include "platform/button.h"
#include "platform/switch.h"
#include "platform/tableView.h"
#include "testing.h"

namespace tallyra {
namespace {

struct Scrolling : StageTest {
    int taps = 0;
    ScrollView& view = layer.add<ScrollView>({.frame = {0, 0, 360, 400}, .contentHeight = 2000});
    Button& button = view.content().add<Button>(
        {.at = {180, 300}, .label = "Go", .onRelease = [this] { ++taps; }});
};

TEST_F(Scrolling, ADragThatBeginsOnAButtonScrollsInsteadOfPressing)
{
    ui.drag({180, 300}, {0, -160});
    EXPECT_NEAR(view.contentPosition(), -160, 21);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(taps, 0);
    // The same button still responds once the drag is over, so the scroll suppressed one press
    // only.
    ui.tap("Go");
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, ATouchOnAViewThatStillCoastsOnlyStopsIt)
{
    ui.flick({50, 390}, {0, -80});
    ui.advance(50ms);
    const double caught = view.contentPosition();
    // Ensures the view has passed the finger's own 80 units and is coasting; otherwise the next
    // tap would prove nothing.
    ASSERT_LT(caught, -100);
    ui.tap("Go");
    EXPECT_EQ(taps, 0);
    EXPECT_NEAR(view.contentPosition(), caught, 1);
    ui.tap("Go");
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, AFlickCoastsAndTheEndsBounceBack)
{
    ui.flick({50, 350}, {0, -200});
    ui.advance(5s);
    EXPECT_LT(view.contentPosition(), -600);

    // Starting 50 from the top, a 200 pull has room to overshoot position 0.
    view.scrollToPosition(-50, 0ms);
    ui.flick({50, 50}, {0, 200});
    EXPECT_GT(view.contentPosition(), 0);
    ui.settle();
    EXPECT_EQ(view.contentPosition(), 0);
    // Nothing may stay scheduled on the clock once the bounce ends.
    EXPECT_EQ(ui.clock.nextDue(), std::nullopt);
}

TEST_F(Scrolling, TheWheelScrollsOverAControlAndALockStopsDrags)
{
    ui.turnWheel({180, 300}, -2);
    // Two wheel steps of 64 each give -128.
    EXPECT_EQ(view.contentPosition(), -128);
    view.setLocked(true);
    ui.drag({50, 300}, {0, -100});
    EXPECT_EQ(view.contentPosition(), -128);
}

TEST_F(Scrolling, SwitchesFlipOnATapInBothThemes)
{
    for (const auto theme : {ControlTheme::android, ControlTheme::ios}) {
        for (const auto style : {Switch::Style::onOff, Switch::Style::checkBox}) {
            ui.stage().setTheme(theme);
            auto& control = view.content().add<Switch>({.at = {50, 50}, .style = style});
            const QImage off = ui.stage().screenshot();
            ui.tapAt({50, 50});
            EXPECT_TRUE(control.isOn());
            EXPECT_NE(ui.stage().screenshot(), off);
            // Clears the spot for the next pass, which adds its switch at the same point.
            control.remove();
        }
    }
}

struct Table : StageTest {
    // Declared before the table, because members initialise in order and the rowHeight callback
    // increments it.
    int measured = 0;
    std::vector<int> released;
    TableView& table = layer.add<TableView>({
        .frame = {0, 0, 360, 400},
        .rowCount = 1000,
        .rowHeight = [this](int) { return ++measured, 50.0; },
        .isHeading = [](int row) { return row == 1; },
        .onRender =
            [](Node& group, int row) {
                group.add<Text>({.text = QString::number(row), .at = {50, 25}});
            },
        .onRelease =
            [this](int row) {
                released.push_back(row);
                // Reloads from inside the release callback, so the table must cope with that.
                table.reload();
            },
    });
};

TEST_F(Table, BuildsAndMeasuresOnlyTheRowsInView)
{
    EXPECT_LE(measured, 9);
    table.scrollToRow(1000, 800ms);
    ui.settle();
    // Rows count from 1, so 1000 is the last and ends at the frame's bottom edge.
    EXPECT_EQ(ui.find("1000").parent()->stageFrame().bottom(), 400);
    // A height of 400 holds exactly eight rows of 50.
    EXPECT_EQ(table.content().children().size(), 8U);
}

TEST_F(Table, ReleasesARowButNotAHeadingADragOrACaughtFlick)
{
    ui.tap("1");
    ui.tap("3");
    ui.drag({50, 300}, {0, -100});
    ui.flick({50, 300}, {0, -200});
    ui.advance(100ms);
    ui.tapAt({50, 200});
    // Row 1 is a heading, and the last tap lands while the flick still coasts.
    EXPECT_THAT(released, ElementsAre(3));
}

} // namespace
} // namespace tallyra
