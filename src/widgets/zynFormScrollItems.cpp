// How the scrolling form draws each type of item, and its title.

#include "platform/stage.h"
#include "widgets/zynFormScrollInput.h"
#include "widgets/zynTextFieldAndBox.h"

namespace tallyra {
namespace {

using Type = FormItem::Type;
using TitlePosition = FormItem::TitlePosition;

/// Between a title and the edge of the form.
constexpr double titleMargin = 4;

// Narrows the requested position to one the control can use. A text box keeps `aboveLeft` and
// turns the rest into `aboveCentered`; a text field turns `right` into `left`. So a box that asks
// for `left` gets its title centred above it, while a button keeps whatever was asked.
TitlePosition titlePositionOf(const FormItem& entry)
{
    if (entry.type == Type::textBox && entry.tittlePosition != TitlePosition::aboveLeft)
        return TitlePosition::aboveCentered;
    if (entry.type == Type::textField && entry.tittlePosition == TitlePosition::right)
        return TitlePosition::left;
    return entry.tittlePosition;
}

} // namespace

// Gives the node that stands for the item, or null when a separator, image or text has nothing to
// show, so callers must expect null. For a titled control the result is the control itself, never
// its title. An `onOff` switch is drawn without a title.
Node* ZynFormScrollInput::drawItem(const Item& item, int place)
{
    switch (item.entry.type) {
    case Type::textField:
        return &withTitle(item, zynNewTextField(content(), inputOptions(item, place)));
    case Type::textBox:
        return &withTitle(item, zynNewTextBox(content(), inputOptions(item, place)));
    case Type::separator:
        return item.entry.tittle.isEmpty() ? nullptr : &drawSeparator(item);
    case Type::button:
        return &withTitle(item, drawButton(item));
    case Type::onOff:
        return &drawSwitch(item);
    case Type::checkBox:
        return &withTitle(item, drawSwitch(item));
    case Type::image:
        return item.entry.image.isEmpty() ? nullptr : &drawImage(item);
    case Type::wrappedText:
    case Type::text:
        return item.entry.tittle.isEmpty() ? nullptr : &drawText(item);
    }
    // The switch has no default case, so a compiler that checks switches over enums can point out
    // a new type that is not handled above.
    return nullptr;
}

// Joins three sources: what the form has worked out for the item (place, font, stroke), the
// entry's own values, and the settings shared by the whole form. The callbacks hold a bare `this`,
// so an input must not outlive the form.
TextEntry::Options ZynFormScrollInput::inputOptions(const Item& item, int place)
{
    // Designated initializers must follow the order in which `TextEntry::Options` declares its
    // fields, so a new one cannot be put just anywhere in this list.
    return {.id = item.entry.id,
            .place = place,
            .x = item.x,
            .y = item.entry.controlLine(),
            .width = item.width,
            .height = item.entry.height,
            .anchorX = item.entry.anchorX,
            .anchorY = item.entry.anchorY,
            .font = item.font,
            .fontSize = item.entry.fontSize,
            .text = item.entry.text,
            .placeHolder = item.entry.placeHolder,
            .inputType = item.entry.keybType,
            .dialableOnly = item.entry.dialableOnly,
            .textColor = item.entry.textColor,
            .backGroundColor = item.entry.backGroundColor,
            .shadow = item.entry.shadow,
            .strokeWidth = item.strokeWidth,
            .strokeColor = item.strokeColor,
            .roundSize = item.roundSize,
            .isNotEditable = item.entry.isNotEditable,
            .endRoom = item.entry.endRoom,
            .autoMark = options_.autoMark,
            .tablaAutoTexto = options_.tablaAutoTexto,
            .onSelect = std::bind_front(&ZynFormScrollInput::editingBegan, this),
            .onExit = [this](double /*controlLine*/) { editingEnded(); },
            .maxEditableHeight = item.entry.maxEditableHeight,
            .onMove = [this](const Touch&) { view_.takeOverTouch(); },
            .onTapListener = item.entry.onTapListener};
}

Node& ZynFormScrollInput::drawSeparator(const Item& item)
{
    constexpr double shortestLine = 40;
    const QPointF middle(stage().width() / 2, item.entry.controlLine());
    // Unless the entry sets a limit, the title leaves at least 40 for the line on each side:
    // between x1 = 10 and x2 = 310 it may be 300 - 80 = 220 wide.
    Text& text = content().add<Text>(
        {.id = item.entry.id,
         .text = item.entry.tittle,
         .at = middle,
         .font = item.font,
         .fontSize = item.entry.fontSize.value_or(item.tittleFontSize),
         .color = item.tittleFontColor,
         .maxWidth = item.entry.tittleMaxWidth.value_or(item.x2 - item.x1 - 2 * shortestLine)});

    // The text has to exist first, because the lines end where its drawn width does. With anchorX
    // 0.5, a text 100 wide and an offset of 10, the gap is 60; around a middle of 160 the lines
    // stop at 100 and start again at 220.
    const double gap = item.entry.anchorX * text.width() + item.tittleOffset;
    for (const auto& [from, to] :
         {std::pair(item.x1, middle.x() - gap), std::pair(middle.x() + gap, item.x2)}) {
        content().add<Line>({.from = {from, middle.y()},
                             .to = {to, middle.y()},
                             .color = item.tittleFontColor,
                             .width = item.strokeWidth});
    }
    return text;
}

Node& ZynFormScrollInput::drawButton(const Item& item)
{
    // `item.x` is the anchor point, while the button is placed by its middle. With a width of 100,
    // x = 20 at anchorX 0 and x = 120 at anchorX 1 both give 70. The handler copies the id and the
    // listener, so a later release does not depend on `item`.
    return content().add<Button>(
        {.id = item.entry.id,
         .at = {item.x + (0.5 - item.entry.anchorX) * item.width, item.entry.controlLine()},
         .size = QSizeF(item.width, item.entry.height),
         .defaultFile = item.entry.buttonImageOn,
         .overFile = item.entry.buttonImageOff,
         .onRelease = [id = item.entry.id, listener = item.entry.buttonListener] {
             notify(listener, id);
         }});
}

// Serves both the switch and the check box; the entry's type picks the style and also which of its
// two listeners hears of a change.
Node& ZynFormScrollInput::drawSwitch(const Item& item)
{
    const bool isCheckBox = item.entry.type == Type::checkBox;
    return content().add<Switch>(
        {.id = item.entry.id,
         .at = {item.x, item.entry.controlLine()},
         .anchor = item.entry.anchor(),
         .style = isCheckBox ? Switch::Style::checkBox : Switch::Style::onOff,
         .on = item.entry.state,
         .animated = false,
         .onChange = isCheckBox ? item.entry.checkListener : item.entry.switchListener});
}

Node& ZynFormScrollInput::drawImage(const Item& item)
{
    return content().add<Image>({.id = item.entry.id,
                                 .file = item.entry.image,
                                 .at = {item.x, item.entry.controlLine()},
                                 .size = QSizeF(item.width, item.entry.height),
                                 .anchor = item.entry.anchor(),
                                 .tint = item.entry.color});
}

Node& ZynFormScrollInput::drawText(const Item& item)
{
    Text::Options text = titleOf(item);
    text.id = item.entry.id;
    text.at = {item.x, item.entry.controlLine()};
    text.anchor = item.entry.anchor();
    // Wrapped text breaks into lines at the item's width. Plain text is given a greatest width
    // instead, where the entry's own limit goes before the item's width.
    if (item.entry.type == Type::wrappedText)
        text.wrapWidth = item.width;
    else
        text.maxWidth = item.entry.tittleMaxWidth.value_or(item.width);
    return content().add<Text>(text);
}

// Only the look of a title: `drawText` and `withTitle` add the place, the anchor and the width. A
// check box's title takes the entry's text colour instead of the title colour.
Text::Options ZynFormScrollInput::titleOf(const Item& item) const
{
    return {.text = item.entry.tittle,
            .font = options_.tittleFont,
            .fontSize = item.tittleFontSize,
            .color =
                item.entry.type == Type::checkBox ? item.entry.textColor : item.tittleFontColor};
}

// Adds the title as a separate node beside the control, both in the form's content, and gives back
// the control. It needs the finished control, since the title is placed by its real frame.
Node& ZynFormScrollInput::withTitle(const Item& item, Node& control)
{
    if (item.entry.tittle.isEmpty())
        return control;

    const QRectF frame = control.frame();
    const double gap = item.tittleOffset;
    const double formRight = sizes_.formWidth - titleMargin;
    const TitlePosition position = titlePositionOf(item.entry);
    // Such a button moves together with its title, but only after the title is drawn, since the
    // shift depends on the title's width.
    const bool centersPair = item.entry.type == Type::button && position == TitlePosition::right
                             && item.entry.anchorX == 0.5;

    Text::Options title = titleOf(item);
    // `room` is the width left at the chosen place; it limits the title only when the entry sets
    // no width of its own.
    const auto place = [&](double x, double y, QPointF anchor, double room) {
        title.at = {x, y};
        title.anchor = anchor;
        title.maxWidth = item.entry.tittleMaxWidth.value_or(room);
    };
    switch (position) {
    case TitlePosition::aboveCentered:
        place(item.x, frame.top() - gap, anchor::bottom, formRight - titleMargin);
        break;
    case TitlePosition::aboveLeft: {
        // Turns the anchor point into the control's left edge: x = 160, width 200 and anchorX 0.5
        // give 60.
        const double left = item.x - item.width * item.entry.anchorX;
        place(left, frame.top() - gap, anchor::bottomLeft, formRight - left);
        break;
    }
    case TitlePosition::left:
        place(frame.left() - gap, frame.center().y(), anchor::right,
              frame.left() - gap - titleMargin);
        break;
    case TitlePosition::right:
        // Normally the room starts at the control's right edge. A pair that will move left may use
        // the form's whole width, less the button. In a form 320 wide, with a gap of 10 and a
        // button from 130 to 190, that is 316 - 10 - 64 = 242 instead of 316 - 10 - 190 = 116.
        place(frame.right() + gap, frame.center().y(), anchor::left,
              formRight - gap - (centersPair ? frame.width() + titleMargin : frame.right()));
        break;
    }

    Text& drawn = content().add<Text>(title);
    // A tap on a check box's title flips the box too. The cast gives null for buttons and text
    // inputs, whose titles take no taps.
    if (auto* box = dynamic_cast<Switch*>(&control);
        box != nullptr && item.entry.type == Type::checkBox)
        drawn.onTap([box] { box->flip(); });
    if (centersPair) {
        const double shift = -(frame.width() / 2 + gap + drawn.width()) / 2;
        control.moveBy(shift, 0);
        drawn.moveBy(shift, 0);
    }
    return control;
}

} // namespace tallyra
