/*
 * Tests the navigation bar, the tab bar and the drop-down menu on an empty stage, with touches
 * sent through the window. Two of the tests let a handler rebuild the very widget that called it,
 * which must survive until the call returns. Every test gets a stage of its own.
 */
#include "testing.h"
#include "widgets/dropDown.h"
#include "widgets/navigationBar.h"
#include "widgets/zynTabBar.h"

namespace tallyra {
namespace {

using Bars = StageTest;

TEST_F(Bars, TheNavigationBarMayBeRebuiltFromItsOwnButton)
{
    // Declared first because the button's handler refers to it. The handler runs only at the tap,
    // when it has been set.
    NavigationBar* bar = nullptr;
    bar = &newNavigationBar(
        layer,
        {.title = QString("Long ").repeated(30),
         .embossedText = true,
         .leftButton = NavBarButton{.label = "Back", .onEvent = [&] { bar->changeText("Short"); }},
         .rightButton = NavBarButton{}});
    // The title of 150 characters has to be shortened to end before the right button, which shows
    // its default label.
    EXPECT_LT(ui.find("title").stageFrame().right(), ui.find("Default").stageFrame().left());
    ui.tap("Back");
    EXPECT_EQ(ui.textOf("title"), "Short");
    // With the device's usual status bar of 20 this makes 70.
    EXPECT_EQ(bar->height(), 50 + ui.device.statusBarHeight());
}

TEST_F(Bars, TheTabBarRunsHandlersOnlyForAPressOrWhenAsked)
{
    int presses = 0;
    const TabBar::Tab tab{.defaultFile = "images/set_off_.png",
                          .overFile = "images/set_on_.png",
                          .onPress = [&] { ++presses; }};
    const QString skin = "images/shadow.png";
    ZynTabBar& bar = zynnewTabBar(layer, {.buttons = {tab, tab},
                                          .backgroundFile = skin,
                                          .tabSelectedLeftFile = skin,
                                          .tabSelectedRightFile = skin,
                                          .tabSelectedMiddleFile = skin});
    EXPECT_TRUE(ui.shows(skin));
    bar.setSelected(1);
    // There are only two tabs, so 3 selects none and runs no handler even when asked. The call
    // before it names a tab but does not ask.
    bar.setSelected(3, true);
    EXPECT_EQ(presses, 0);
    bar.setSelected(1, true);
    ui.tapAt({300, 620});
    // One from the call that asked and one from the tap on the second tab, counted from 1.
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(bar.selected(), 2);
}

using Menus = StageTest;

TEST_F(Menus, CloseBeforeARowActsAndSwallowTheTouchThatDismissesThem)
{
    // Lies behind the menu over the whole stage, and fails the test if a touch gets through.
    layer.add<Node>({.size = ui.stage().size()}).onRelease([] { ADD_FAILURE(); });
    DropDown* menu = nullptr;
    const auto replaceRows = [&] {
        // The menu must already be closed when the action runs, since the action replaces the rows
        // it was called from.
        EXPECT_FALSE(menu->isShow());
        menu->recreateTable(std::vector(30, DropDownOption{.title = "Other"}));
    };
    menu = &zynDropDown(layer,
                        {.options = {{"One"}, {"Two"}, {.title = "Three", .action = replaceRows}},
                         .x = 300,
                         .y = 500,
                         .direction = DropDown::Direction::up});
    menu->toggle();
    ui.settle();
    // The right edge is at 166 + 144 = 310 and the lower one at 378 + 142 = 520, so the menu grows
    // upwards from just below y.
    EXPECT_EQ(ui.find("menu").stageFrame(), QRectF(166, 378, 144, 142));
    ui.tap("Three");

    menu->toggle();
    ui.settle();
    // Thirty rows would be too tall, so the height stops at 0.7 of the stage, which is 448.
    EXPECT_EQ(ui.find("menu").height(), 0.7 * 640);
    ui.tapAt({10, 10});
    EXPECT_FALSE(ui.shows("Other"));
}

} // namespace
} // namespace tallyra
