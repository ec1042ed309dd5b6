/*
 * Covers the controls that slide in to pick a value. The keypad's arithmetic is tested alone, by
 * feeding it strings of keys; the number keyboard, the wheels and the panels are driven through a
 * stage with taps, drags and wheel turns. Controls that deliver a value do so through a listener
 * once they have slid out, so the tests call ui.settle() to let the movement finish and then
 * compare the values gathered in the fixture's list.
 */
#include "testing.h"
#include "widgets/numberKeyboard.h"
#include "widgets/wheels.h"

namespace tallyra {
namespace {

TEST(KeypadKeys, CalculateCountsAndTimes)
{
    using enum Keypad::Kind;
    struct Case {
        Keypad::Options options;
        // One character for each key: '<' erases, '=' calculates, '+' and '-' choose an operation.
        QString keys;
        // The display shows the digits as typed, so "175" in time mode reads 1:75, while the
        // result carries the minutes over into 2:15.
        QString display;
        NumberKeyboardResult result;
    };
    // The first digit replaces the value offered, and a digit that would break a limit is refused:
    // "2500" stops at 2:50, since 25 hours exceed 24. Results are held within bounds, so 23:99,
    // really 24:39, becomes 24:00, and 5 - 8 becomes 0. A value that was only offered cannot be
    // erased, nor can 15 be cut to 1 when the minimum is 10. Of two operations in a row the later
    // one counts: 7, "+-3" gives 4.
    const std::vector<Case> cases{
        {{.tipo = time, .valorHoras = 2, .valorMinutos = 30}, "45", "0:45", {0, 45}},
        {{.tipo = time}, "175", "1:75", {2, 15}},
        {{.tipo = time}, "2500", "2:50", {2, 50}},
        {{.tipo = time}, "2399", "23:99", {24, 0}},
        {{.tipo = time, .horMax = 999}, "99899", "998:99", {999, 0}},
        {{.tipo = time}, "240+130=", "4:10", {4, 10}},
        {{.tipo = time}, "2000+500=", "24:00", {24, 0}},
        {{.tipo = time}, "100-200=", "0:00", {0, 0}},
        {{.tipo = time}, "200+35<=", "2:03", {2, 3}},
        {{}, "12345", "1234", {.valor = 1234}},
        {{}, "2+3+", "5", {.valor = 5}},
        {{}, "5-8=", "0", {.valor = 0}},
        {{.valor = 7}, "<+<", "7", {.valor = 7}},
        {{.valor = 7}, "+=3", "3", {.valor = 10}},
        {{.valor = 7}, "+-3", "3", {.valor = 4}},
        {{.valor = 20, .min = 10}, "15<", "15", {.valor = 15}},
        {{.valor = 12000}, "+1", "1", {.valor = 12000}},
    };
    for (const auto& [options, keys, display, result] : cases) {
        Keypad keypad(options);
        for (const QChar key : keys) {
            if (key == '<')
                keypad.backspace();
            else if (key == '=')
                keypad.equals();
            else if (key.isDigit())
                keypad.digit(key.digitValue());
            else
                keypad.choose(key == '+' ? Keypad::Operation::sum : Keypad::Operation::difference);
        }
        EXPECT_EQ(keypad.display(), display) << keys.toStdString();
        // The result finishes a pending operation without '=': after 7, "+=3" the display holds 3
        // but the result is 10.
        EXPECT_EQ(keypad.result(), result) << keys.toStdString();
    }
}

struct Pickers : StageTest {
    // Moves the clock by only 20 ms after the tap, so that the next tap lands while a control is
    // still sliding out.
    void quickTap(QPointF position)
    {
        ui.press(position);
        ui.release(position);
        ui.advance(20ms);
    }

    // A point on the wheel's middle row, at a distance from its centre, to reach one column of
    // several.
    [[nodiscard]] QPointF column(double offset) const
    {
        return ui.centerOf("wheel") + QPointF(offset, 0);
    }

    std::vector<std::optional<int>> results;
    const std::function<void(std::optional<int>)> record = [this](auto value) {
        results.push_back(value);
    };
    const QPointF backdrop{180, 20};
};

TEST_F(Pickers, DeliverOnceAfterSlidingOutAndMayBeRemovedByTheirListener)
{
    Ref<Node> keyboard;
    // The listener removes the keyboard from inside its own call, so the keyboard must not touch
    // itself after delivering.
    keyboard = newNumberKeyboard(layer, {.cancelar = true, .listener = [&](const auto& result) {
                                             results.push_back(result.valor);
                                             keyboard.remove();
                                         }});
    ui.settle();
    ui.tap("key4");
    ui.tap("key+");
    EXPECT_EQ(ui.textOf("sign"), "+");
    ui.tap("key2");
    // OK finishes 4 + 2 and starts the slide out. The key and the backdrop tapped during the slide
    // must neither change the 6 nor deliver anything more.
    quickTap(ui.centerOf("keyOK"));
    quickTap(ui.centerOf("key1"));
    quickTap(backdrop);
    EXPECT_THAT(results, IsEmpty());
    ui.settle();
    EXPECT_THAT(results, ElementsAre(6));
    EXPECT_THAT(layer.children(), IsEmpty());
}

TEST_F(Pickers, TheBackdropCancelsOnlyWhenAskedAndTellsOnlyWhenAsked)
{
    for (const bool callOnCancelar : {false, true}) {
        newListWheel(
            layer,
            {.callOnCancelar = callOnCancelar, .listener = record, .style = {.cancelar = true}});
        ui.tapAt(backdrop);
    }
    // Both wheels were cancelled, but only the one with callOnCancelar reports it, as a result
    // without a value.
    EXPECT_THAT(results, ElementsAre(std::nullopt));

    // Without the cancelar style the backdrop does nothing. An empty table shows one ERROR entry,
    // and choosing it gives 1.
    newListWheel(layer, {.tabla = {}, .listener = record});
    ui.tapAt(backdrop);
    EXPECT_TRUE(ui.shows("ERROR"));
    ui.tap("Done");
    EXPECT_THAT(results, ElementsAre(std::nullopt, 1));
}

TEST_F(Pickers, AWheelCoastsSnapsAndFollowsTapsAndTheMouseWheel)
{
    newOptionWheel(layer, {.valor = 15, .min = 1, .max = 99, .listener = record});
    ui.settle();
    ui.drag(column(0), {0, -50});
    // The drag stops between entries or close to one, and the wheel snaps so that 16 is exactly in
    // the middle.
    EXPECT_EQ(ui.centerOf("16"), column(0));
    ui.tap("18");
    ui.turnWheel(column(0), 1);
    ui.rotate();
    // The tap brought 18 to the middle and one notch went back to 17. Rotating the stage must not
    // lose that place.
    EXPECT_EQ(ui.centerOf("17"), column(0));

    ui.flick(column(0), {0, -120});
    ui.settle();
    ui.tap("Done");
    ASSERT_EQ(results.size(), 1U);
    // A drag of 50 moved the wheel by one entry, while a flick of 120 from 17 has to pass 23: it
    // coasts on after the release.
    EXPECT_GT(results.front(), 23);
}

TEST_F(Pickers, TheNumberWheelBoundsEachDigit)
{
    for (const auto& [valor, max] : {std::pair(20, 150), {350, 299}, {3, 7}, {120, 2999}}) {
        newNumberWheel(layer, {.valor = valor, .max = max, .listener = record});
        ui.settle();
        for (const double offset : {-105, -35, 35, 105})
            ui.turnWheel(column(offset), -20);
        ui.tap("Done");
    }
    // Twenty notches push every digit to its own end. The leading digit stops at that of the
    // maximum and the lower ones run to 9, so 150 allows 199. A start value above the maximum
    // raises the bound: 350 with a maximum of 299 reaches 399.
    EXPECT_THAT(results, ElementsAre(199, 399, 7, 2999));
}

TEST_F(Pickers, WheelsStartOnTheirValue)
{
    const std::vector<std::function<void()>> wheels{
        [&] { newNumberWheel(layer, {.valor = 1207, .listener = record}); },
        [&] {
            newOptionWheel(layer, {.tabla = {1, 2, 5, 15}, .valor = 15, .listener = record});
        },
        [&] {
            newOptionWheel(layer, {.tabla = {1, 2, 5, 15}, .valor = 7, .listener = record});
        },
        [&] {
            newDobleListWheel(layer, {{"a", "b"}, {"x", "y", "z"}, 2, 3, record});
        },
    };
    for (const auto& open : wheels) {
        open();
        ui.settle();
        ui.tap("Done");
    }
    // The 7 is missing from its table, so that wheel starts on the first entry, 1. The double
    // wheel hands over 2, the place set in its first list.
    EXPECT_THAT(results, ElementsAre(1207, 15, 1, 2));
}

using Panels = StageTest;

TEST_F(Panels, SlideInFromEachEdgeAndBackOut)
{
    using enum Panel::Location;
    // The stage is 360 by 640, so a panel of 100 by 100 is centred at (360 - 100) / 2 = 130 across
    // and (640 - 100) / 2 = 270 down. At the far edges it starts at 260 or 540.
    for (const auto& [location, shown] : {std::pair(top, QRectF(130, 0, 100, 100)),
                                          {bottom, {130, 540, 100, 100}},
                                          {left, {0, 270, 100, 100}},
                                          {right, {260, 270, 100, 100}}}) {
        Panel& panel = newPanel(layer, {.location = location, .width = 100, .height = 100});
        panel.show();
        ui.settle();
        EXPECT_EQ(panel.frame(), shown);
        panel.hide();
        ui.settle();
        // A hidden panel still exists, but its whole frame lies outside the stage.
        EXPECT_FALSE(panel.frame().intersects(ui.stage().area()));
        EXPECT_EQ(panel.completeState(), std::nullopt);
    }
}

} // namespace
} // namespace tallyra
