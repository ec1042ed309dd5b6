/*
 * Drives a stage with mouse, touch, keys and window sizes and checks which nodes, alerts and
 * callbacks answer. `Touches` gathers the names of its released targets in `released`; other tests
 * count calls or collect values in locals. Nodes, timers and alerts belong to an owner, and
 * several tests turn on what ends with it. Where an effect is put off, the test advances or
 * settles `ui` before it looks.
 */
#include "platform/button.h"
#include "platform/textInput.h"
#include "platform/toast.h"
#include "testing.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tallyra {
namespace {

struct Touches : StageTest {
    Node& addTarget(Node& parent, const QString& name, const QRectF& frame)
    {
        Node& target = parent.add<Rect>({.id = name, .frame = frame});
        target.onRelease([this, name] { released << name; });
        return target;
    }

    QStringList released;
};

TEST_F(Touches, GoToTheFrontmostShownTakerWithinItsClip)
{
    Node& back = addTarget(layer, "back", {0, 0, 300, 300});
    addTarget(layer, "front", {0, 0, 100, 100});
    addTarget(layer, "hidden", {0, 0, 300, 300}).hide();
    layer.add<Rect>({.frame = {0, 0, 300, 300}, .color = colors::white});
    Node& clip = layer.add<Node>({.at = {200, 200}, .size = square(50), .clips = true});
    addTarget(clip, "clipped", {0, 0, 100, 100});

    // Five taps, four names: (50, 50) meets `front`; (150, 150) meets `back`, since the hidden
    // node and the white one without a handler take nothing; (220, 220) meets `clipped`; (280,
    // 280) meets `back` again, as the clip ends at 250 though its child reaches 300; (340, 340)
    // meets no target.
    for (const QPointF position : {QPointF(50, 50), {150, 150}, {220, 220}, {280, 280}, {340, 340}})
        ui.tapAt(position);
    EXPECT_THAT(released, ElementsAre("front", "back", "clipped", "back"));

    back.toFront();
    ui.tapAt({50, 50});
    EXPECT_EQ(released.back(), "back");
}

TEST_F(Touches, AFingerWorksLikeTheMouse)
{
    addTarget(layer, "target", {0, 0, 100, 100});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWindow* window = ui.stage().window().windowHandle();
    QTest::touchEvent(window, screen.get()).press(0, {50, 50});
    QTest::touchEvent(window, screen.get()).release(0, {50, 50});
    ui.settle();
    EXPECT_THAT(released, ElementsAre("target"));
}

TEST_F(Touches, OneThatTheSystemTakesForAGestureIsNoTap)
{
    addTarget(layer, "target", {0, 0, 100, 100});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWindow* window = ui.stage().window().windowHandle();
    QTest::touchEvent(window, screen.get()).press(0, {50, 50});
    // Qt follows the cancellation with a release of the mouse button that stood for the finger.
    QTouchEvent cancellation(QEvent::TouchCancel, screen.get());
    QCoreApplication::sendEvent(window, &cancellation);
    // The finger's own release comes after the cancellation and must not complete the tap either.
    QTest::touchEvent(window, screen.get()).release(0, {50, 50});
    ui.settle();
    EXPECT_THAT(released, IsEmpty());
}

TEST_F(Touches, AButtonLooksPressedAndADragOffItCancels)
{
    int taps = 0;
    const Button& button =
        layer.add<Button>({.at = {100, 100}, .label = "Go", .onRelease = [&] { ++taps; }});
    ui.press({100, 100});
    EXPECT_TRUE(button.isPressed());
    ui.moveTo({100, 300});
    EXPECT_FALSE(button.isPressed());
    ui.release({100, 300});
    EXPECT_EQ(taps, 0);
    // The cancelled press must not leave the button dead for the next one.
    ui.tap("Go");
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, AHandlerMayRemoveItsOwnGroupWhoseTimersThenEnd)
{
    const Ref<Node> group = layer.addGroup();
    Node& target = group->add<Rect>({.id = "target", .frame = {0, 0, 100, 100}});
    int ticks = 0;
    ui.clock.every(target, 1ms, [&] { ++ticks; });
    target.onTouch([&, note = QString("still readable")](const Touch&) {
        // A plain reference, as `group` turns false on the first removal. The node has to bear a
        // second removal and a late child, and the handler the loss of its own listener: `note`
        // lives in the handler, so reading it shows that the handler is kept until it returns.
        Node& doomed = *group;
        doomed.remove();
        doomed.remove();
        doomed.add<Text>({.text = "too late"}).remove();
        target.removeAllListeners();
        EXPECT_EQ(note, "still readable");
        EXPECT_FALSE(group);
        EXPECT_FALSE(ui.shows("target"));
    });
    ui.tap("target");
    EXPECT_FALSE(group);
    EXPECT_EQ(ticks, 0);
    // The timer was owned by `target`; once that is gone, nothing at all may remain due in the
    // clock.
    EXPECT_EQ(ui.clock.nextDue(), std::nullopt);
}

TEST_F(Touches, WhatWaitsForAFrameComesAfterItOrBeforeTheNextPress)
{
    addTarget(layer, "target", {0, 0, 100, 100});
    QStringList events;
    const auto wait = [&](const QString& name) {
        ui.stage().afterNextFrame(layer, [&events, name] { events << name; });
    };
    wait("after a frame");
    ui.settle();
    EXPECT_THAT(events, ElementsAre("after a frame"));

    // A hidden window paints no frame, so settling leaves the callback waiting, and the press has
    // to set it off.
    ui.stage().window().hide();
    wait("before the press");
    ui.settle();
    EXPECT_THAT(events, ElementsAre("after a frame"));
    QMouseEvent press(QEvent::MouseButtonPress, {50, 50}, {50, 50}, Qt::LeftButton, Qt::LeftButton,
                      {});
    QCoreApplication::sendEvent(&ui.stage().window(), &press);
    EXPECT_THAT(events, ElementsAre("after a frame", "before the press"));
}

using Sizes = StageTest;

TEST_F(Sizes, ADragOfTheWindowIsOneChangeAndADragBackIsNone)
{
    int changes = 0;
    ui.stage().onResize(layer, [&] { ++changes; });
    const auto dragThrough = [&](std::initializer_list<int> widths) {
        for (const int width : widths) {
            ui.stage().window().resize(width, 640);
            ui.advance(30ms);
        }
        ui.settle();
    };
    dragThrough({400, 360});
    EXPECT_EQ(changes, 0);
    // Four widths 30 ms apart are reported once, when the size has come to rest, and not once for
    // each step.
    dragThrough({400, 500, 600, 700});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(ui.stage().isLandscape());

    // A window smaller than that still gives a stage of 320 by 320.
    ui.resize({100, 100});
    EXPECT_EQ(ui.stage().size(), QSizeF(320, 320));
}

TEST_F(Sizes, AWindowShortenedForTheKeyboardChangesOnlyOnceTheEditingIsOver)
{
    int changes = 0;
    ui.stage().onResize(layer, [&] { ++changes; });
    // While the field has the focus, a shorter window is taken for one that makes room for the
    // keyboard: the new height of 380 is held back until the focus is released, then reported
    // once.
    layer.add<TextInput>({.frame = {0, 0, 200, 30}}).takeFocus();
    ui.resize({360, 380});
    EXPECT_EQ(changes, 0);

    ui.stage().releaseKeyboardFocus();
    ui.settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui.stage().height(), 380);
}

using Alerts = StageTest;

TEST_F(Alerts, StackBlockTouchesAndAnswerToKeys)
{
    std::vector<int> answers;
    const auto ask = [&](const QString& title, const Owner& owner) {
        Alert::show(ui.stage(), owner, {title, {}, {"No", "Maybe", "Yes"}, [&](int button) {
                                            answers.push_back(button);
                                        }});
    };
    // Lies under the alerts over the whole stage, so a touch that gets through them fails the
    // test.
    layer.add<Rect>({.frame = ui.stage().area()}).onRelease([] { ADD_FAILURE(); });
    Node& shortLived = layer.addGroup();
    ask("first", layer);
    ask("second", layer);
    ask("orphan", shortLived);
    ask("fourth", layer);
    // An alert goes with its owner, unanswered.
    shortLived.remove();

    ui.tapAt({5, 5});
    ui.answer("Maybe");
    ui.answer("Yes");
    EXPECT_EQ(ui.alertTitle(), "second");
    ui.pressKey(Qt::Key_Return);
    ui.pressKey(Qt::Key_Escape);
    EXPECT_THAT(answers, ElementsAre(2, 3, 1));
    EXPECT_EQ(ui.alertCount(), 0);
}

TEST_F(Alerts, KeepTheirButtonsInViewHoweverLongTheTextAndSmallTheWindow)
{
    ui.stage().setTheme(ControlTheme::ios);
    Alert::show(ui.stage(), layer, {"Title", QString("many words ").repeated(200)});
    // The alert is open already, so it has to fit its 2200 characters into the smaller stage anew.
    // No button was named, yet one must be there and in view.
    ui.resize({320, 320});
    EXPECT_TRUE(ui.stage().area().contains(ui.find("alertButton1").stageFrame()));
    ui.answer();
    EXPECT_EQ(ui.alertCount(), 0);
}

TEST_F(Alerts, AToastGoesByItself)
{
    showToast(ui.stage(), "Hello");
    ui.advance(3s);
    EXPECT_TRUE(ui.shows("Hello"));
    ui.advance(1s);
    EXPECT_FALSE(ui.shows("Hello"));
}

TEST_F(Alerts, AToastLeavesNothingBehindOnTheDisplay)
{
    QWidget& window = ui.stage().window();
    window.show();
    ui.advance(Clock::frame);
    const QString text = QString("many words ").repeated(8);
    showToast(ui.stage(), text);
    // Frame by frame, as the display gets them: each paints only what changed since the last.
    for (Millis time = 0ms; time < 4s; time += Clock::frame)
        ui.advance(Clock::frame);
    // With the toast still up, the comparison below would say nothing about what it leaves behind.
    ASSERT_FALSE(ui.shows(text));

    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    // Brought to the display's format, so that a difference in how colours are stored does not
    // count as a pixel left over.
    const QImage drawnAfresh = ui.stage().screenshot().convertToFormat(shown.format());
    ASSERT_EQ(shown.size(), drawnAfresh.size());
    int left = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            left += shown.pixel(x, y) != drawnAfresh.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(left, 0) << "pixels of the toast stay on the display";
}

using Transitions = StageTest;

TEST_F(Transitions, StepThirtyTimesASecondAndEndExactly)
{
    std::vector<double> steps;
    std::optional<Millis> ended;
    ui.clock.animate(layer, {.from = 10,
                             .to = 20,
                             .time = 1s,
                             .onStep = [&](double value) { steps.push_back(value); },
                             .onComplete = [&] { ended = ui.clock.uptime(); }});
    ui.advance(2s);
    // One second at 30 steps a second is 30 intervals, bounded by 31 values. The last is exactly
    // `to`, and completion comes at 1 s although the clock runs on to 2 s.
    EXPECT_EQ(steps.size(), 31U);
    EXPECT_EQ(steps.back(), 20);
    EXPECT_EQ(ended, 1s);
}

} // namespace
} // namespace tallyra
