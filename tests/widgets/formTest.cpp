/*
 * Builds forms from tables of items and works them through a simulated stage: taps, keys, drags
 * and the mouse wheel. The checks cover how items are addressed by position and name, how values
 * move between forms, where titles stand, and how scrolling, editing and the keyboard share the
 * screen. The fixture's make() empties the layer first, so a test can build several forms in turn,
 * but a reference to an earlier form or item must not be used after the next make().
 */
#include "testing.h"
#include "widgets/zynFormScrollInput.h"

namespace tallyra {
namespace {

using enum FormItem::Type;
using enum FormItem::TitlePosition;

struct Form : StageTest {
    // Without a keyboardSize the form estimates the keyboard's height itself.
    ZynFormScrollInput& make(std::vector<FormItem> table, std::optional<double> keyboardSize = {})
    {
        layer.removeChildren();
        return zynNewFormScrollInput(layer, {.table = std::move(table),
                                             .top = -1,
                                             .keyboardSize = keyboardSize,
                                             .textTopOffset = 5});
    }

    [[nodiscard]] QRectF frameOf(const QString& name) const { return ui.find(name).stageFrame(); }
    [[nodiscard]] double topOf(const QString& name) const { return frameOf(name).top(); }
    // Some input holds the keyboard focus exactly while an edit is going on.
    [[nodiscard]] bool editing() const { return ui.stage().keyboardFocus() != nullptr; }
};

TEST_F(Form, PositionsCountOnlyWhatWasDrawnAndNamesFindTheLast)
{
    int tappedPlace = 0;
    auto& form = make({{.type = separator},
                       {.type = image},
                       {.id = "twin", .text = "first"},
                       {.type = textBox,
                        .id = "twin",
                        .y = 100,
                        .text = "second",
                        .onTapListener =
                            [&](int place) {
                                tappedPlace = place;
                                return QString();
                            }},
                       {.type = onOff, .id = "twin", .y = 200}});
    ui.tap("second");
    // The place given to the tap listener counts the rows of the table, the separator and the
    // image included, so the box is 4. The positions used below count drawn items only, which
    // makes the same box 2.
    EXPECT_EQ(tappedPlace, 4);

    // Setting an empty text reports success but changes nothing, as the next read of position 1
    // shows. Emptying takes clear().
    EXPECT_TRUE(form.setOneValue(1, ""));
    // Reading and writing by name reach the last "twin" that holds text, the box, while the object
    // reference and clearByName() reach the switch after it. The switch has no text to clear,
    // hence the false below. The last argument appends instead of replacing.
    EXPECT_TRUE(form.setOneValueByName("twin", "!", true));
    EXPECT_EQ(form.getOneValue(1), "first");
    EXPECT_EQ(form.getOneValueByName("twin"), "second!");
    EXPECT_EQ(form.getObjectReferenceByName("twin")->myType, onOff);
    EXPECT_FALSE(form.clearByName("twin"));
    EXPECT_TRUE(form.clear(2));
    EXPECT_EQ(form.getOneValue(2), "");

    // Position 3 is the switch, which has no text value, and 4 lies past the last drawn item.
    // Counting starts at 1, so 0 is refused as well.
    for (const int position : {-1, 0, 3, 4}) {
        EXPECT_EQ(form.getOneValue(position), std::nullopt);
        EXPECT_FALSE(form.setOneValue(position, "x"));
    }
    EXPECT_FALSE(make({{.text = "nameless"}}).setOneValueByName("", "x"));
}

TEST_F(Form, AllValuesCarryOverToANewFormAnEmptiedTextIncluded)
{
    const std::vector<FormItem> table{{.id = "name", .text = "x"},
                                      {.type = text, .y = 50, .tittle = "Label"},
                                      {.type = onOff, .id = "switch", .y = 100, .state = true},
                                      {.type = checkBox, .id = "check", .y = 150},
                                      {.type = textBox, .y = 200, .text = "notes"}};
    const auto& first = make(table);
    ui.tap("name");
    ui.pressKey(Qt::Key_Backspace);
    ui.tap("switch");
    ui.tap("check");
    const FormValues values = present(first.getAllValues());
    // Five items give four values, because the label contributes none. The order is that of the
    // table, and the switch that began on now reads false.
    EXPECT_EQ(values, FormValues({QString(), false, true, u"notes"_qs}));

    auto& second = make(table);
    EXPECT_FALSE(second.setAllValues({}));
    EXPECT_TRUE(second.setAllValues(values));
    // The emptied name must come back empty although the table gives it "x". Unlike setOneValue(),
    // setAllValues() therefore has to apply empty texts too.
    EXPECT_EQ(second.getAllValues(), values);

    // A form with only a label has an empty list of values, whereas a form with no items has no
    // list at all.
    EXPECT_EQ(make({table[1]}).getAllValues(), FormValues());
    EXPECT_EQ(make({}).getAllValues(), std::nullopt);
}

TEST_F(Form, ListenersAreToldTheItemAndItsState)
{
    QStringList heard;
    const auto listener = [&](const Switch& toggle) {
        heard << toggle.id() + (toggle.isOn() ? " on" : " off");
    };
    make({{.type = button,
           .id = "add",
           .buttonImageOn = "images/plus_on_.png",
           .buttonListener = [&](const QString& id) { heard << id; }},
          {.type = onOff, .id = "switch", .y = 50, .state = true, .switchListener = listener},
          {.type = checkBox, .id = "check", .y = 100, .checkListener = listener}});
    // The switch starts on and the check box off, so one tap each reports "off" and "on":
    // listeners hear the state after the change.
    for (const char* id : {"add", "switch", "check"})
        ui.tap(id);
    EXPECT_THAT(heard, ElementsAre("add", "switch off", "check on"));
}

TEST_F(Form, TitlesStandWhereTheirItemsSay)
{
    const auto titleFrame = [this](FormItem::Type type, FormItem::TitlePosition position) {
        make({{.type = type,
               .id = "item",
               .y = 100,
               .width = 100,
               .tittle = "Title",
               .tittlePosition = position,
               .tittleOffset = 4}});
        return frameOf("Title");
    };
    // The item is 100 wide and centred at 180, so it begins at 130. The title ends 4 above the
    // item's top of 100, at 96.
    EXPECT_EQ(titleFrame(textField, aboveLeft).bottomLeft(), QPointF(130, 96));
    EXPECT_DOUBLE_EQ(titleFrame(textField, aboveCentered).center().x(), 180);
    // For a field, this title stands before the input and ends against it: 130 - 4 = 126.
    EXPECT_DOUBLE_EQ(titleFrame(textField, right).right(), 126);
    EXPECT_DOUBLE_EQ(titleFrame(textBox, left).bottom(), 96);
    EXPECT_DOUBLE_EQ(titleFrame(checkBox, right).left(), 200);

    const QRectF beside = titleFrame(button, right);
    // Making room for the title moves the button left by half of 50 + 4 + the title's width. A
    // title 40 wide would move it by 47, to a centre of 133.
    EXPECT_DOUBLE_EQ(frameOf("item").center().x(), 180 - (50 + 4 + beside.width()) / 2);
    EXPECT_DOUBLE_EQ(beside.left(), frameOf("item").right() + 4);
}

TEST_F(Form, TheKeyboardIsEstimatedFromTheScreensHeight)
{
    // The estimate is no fixed share of the height: 250 is over half of 480, 337.68 about a third
    // of 1024.
    for (const auto& [height, keyboard] : {std::pair(480, 250.0), {568, 262.76}, {1024, 337.68}}) {
        ui.resize({320, height});
        EXPECT_DOUBLE_EQ(make({}).keyboardHeight(), keyboard);
    }
}

TEST_F(Form, AnInputBeingEditedIsKeptClearOfTheKeyboard)
{
    const auto topWhileEditing = [this](FormItem item, double scrolled = 0) {
        item.id = "input";
        make({item}, 240);
        // The drag starts at x 2, beside the input, so that it moves the form and not the input's
        // text.
        if (scrolled > 0)
            ui.drag({2, 500}, {0, -scrolled});
        ui.tap("input");
        return topOf("input");
    };
    // On a stage 640 high a keyboard of 240 begins at 400. A field 30 high may thus stand at 370
    // at the lowest: the first case just fits and stays, the second is moved up to there.
    EXPECT_EQ(topWhileEditing({.y = 370}), 370);
    EXPECT_EQ(topWhileEditing({.y = 500}), 370);
    // A covered box goes up to textTopOffset, 5, instead of resting on the keyboard. In the next
    // case the scroll has put the field at 100 - 110 = -10, and editing brings it down to the same
    // 5.
    EXPECT_EQ(topWhileEditing({.type = textBox, .y = 400, .height = 130}), 5);
    EXPECT_EQ(topWhileEditing({.y = 100}, 110), 5);
}

TEST_F(Form, ADragOnAFieldDoesNotScrollAndATouchBesideItEndsTheEdit)
{
    make({{.id = "name", .y = 200}, {.id = "fixed", .y = 300, .isNotEditable = true}});
    ui.drag(ui.centerOf("name"), {0, -50});
    EXPECT_EQ(topOf("name"), 200);
    EXPECT_FALSE(editing());

    ui.tap("name");
    // A field that is not editable lets the drag through to the form, which both ends the edit and
    // scrolls by 50.
    ui.drag(ui.centerOf("fixed"), {0, -50});
    EXPECT_FALSE(editing());
    EXPECT_EQ(topOf("name"), 150);
}

TEST_F(Form, ABoxHandsOnTheDragsThatItCannotUse)
{
    auto& form = make({{.type = textBox, .id = "box", .y = 300, .height = 100, .text = "Short"}});
    ui.drag(ui.centerOf("box"), {0, -100});
    const double top = topOf("box");
    EXPECT_LT(top, 250);

    const QString lines = u"Line\n"_qs.repeated(7);
    // Seven lines are more than the box can show, so the same kind of drag now moves the text and
    // leaves the box in place.
    form.setOneValue(1, lines);
    ui.drag(ui.centerOf("box"), {0, -50});
    EXPECT_EQ(topOf("box"), top);
    EXPECT_LT(topOf(lines), top);

    // This drag is longer than what is left to scroll in the text, so the form moves again.
    ui.drag(ui.centerOf("box"), {0, -120});
    EXPECT_LT(topOf("box"), top);
    EXPECT_FALSE(editing());
}

TEST_F(Form, TheMouseWheelScrollsOverInputsAlsoWhileTheyAreEdited)
{
    for (const auto type : {textField, textBox}) {
        make({{.type = type, .id = "input", .y = 250, .height = 60}});
        ui.turnWheel(ui.centerOf("input"), -1);
        const double top = topOf("input");
        EXPECT_LT(top, 250);

        ui.tap("input");
        ui.turnWheel(ui.centerOf("input"), -1);
        EXPECT_LT(topOf("input"), top);
        EXPECT_TRUE(editing());
    }
}

} // namespace
} // namespace tallyra
