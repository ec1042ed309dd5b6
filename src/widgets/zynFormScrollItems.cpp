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

TitlePosition titlePositionOf(const FormItem& item)
{
    if (item.type == Type::textBox && item.tittlePosition != TitlePosition::aboveLeft)
        return TitlePosition::aboveCentered;
    if (item.type == Type::textField && item.tittlePosition == TitlePosition::right)
        return TitlePosition::left;
    return item.tittlePosition;
}

} // namespace

Node* ZynFormScrollInput::drawItem(const FormItem& item, int place)
{
    switch (item.type) {
    case Type::textField:
        return &withTitle(item, zynNewTextField(content(), inputOptions(item, place)));
    case Type::textBox:
        return &withTitle(item, zynNewTextBox(content(), inputOptions(item, place)));
    case Type::separator:
        return item.tittle.isEmpty() ? nullptr : &drawSeparator(item);
    case Type::button:
        return &withTitle(item, drawButton(item));
    case Type::onOff:
        return &drawSwitch(item);
    case Type::checkBox:
        return &withTitle(item, drawSwitch(item));
    case Type::image:
        return item.image.isEmpty() ? nullptr : &drawImage(item);
    case Type::wrappedText:
    case Type::text:
        return item.tittle.isEmpty() ? nullptr : &drawText(item);
    }
    return nullptr;
}

TextEntry::Options ZynFormScrollInput::inputOptions(const FormItem& item, int place)
{
    return {.id = item.id,
            .place = place,
            .x = *item.x,
            .y = item.controlLine(),
            .width = item.width,
            .height = item.height,
            .anchorX = item.anchorX,
            .anchorY = item.anchorY,
            .font = *item.font,
            .fontSize = item.fontSize,
            .text = item.text,
            .placeHolder = item.placeHolder,
            .inputType = item.keybType,
            .dialableOnly = item.dialableOnly,
            .textColor = item.textColor,
            .backGroundColor = item.backGroundColor,
            .shadow = item.shadow,
            .strokeWidth = *item.strokeWidth,
            .strokeColor = *item.strokeColor,
            .roundSize = *item.roundSize,
            .isNotEditable = item.isNotEditable,
            .endRoom = item.endRoom,
            .autoMark = options_.autoMark,
            .tablaAutoTexto = options_.tablaAutoTexto,
            .onSelect = std::bind_front(&ZynFormScrollInput::editingBegan, this),
            .onExit = [this](double /*controlLine*/) { editingEnded(); },
            .maxEditableHeight = item.maxEditableHeight,
            .onMove = [this](const Touch&) { view_.takeOverTouch(); },
            .onTapListener = item.onTapListener};
}

Node& ZynFormScrollInput::drawSeparator(const FormItem& item)
{
    constexpr double shortestLine = 40;
    const QPointF middle(stage().width() / 2, item.controlLine());
    Text& text = content().add<Text>(
        {.id = item.id,
         .text = item.tittle,
         .at = middle,
         .font = *item.font,
         .fontSize = item.fontSize.value_or(*item.tittleFontSize),
         .color = *item.tittleFontColor,
         .maxWidth = item.tittleMaxWidth.value_or(*item.x2 - *item.x1 - 2 * shortestLine)});

    const double gap = item.anchorX * text.width() + *item.tittleOffset;
    for (const auto& [from, to] :
         {std::pair(*item.x1, middle.x() - gap), std::pair(middle.x() + gap, *item.x2)}) {
        content().add<Line>({.from = {from, middle.y()},
                             .to = {to, middle.y()},
                             .color = *item.tittleFontColor,
                             .width = *item.strokeWidth});
    }
    return text;
}

Node& ZynFormScrollInput::drawButton(const FormItem& item)
{
    return content().add<Button>(
        {.id = item.id,
         .at = {*item.x + (0.5 - item.anchorX) * *item.width, item.controlLine()},
         .size = QSizeF(*item.width, item.height),
         .defaultFile = item.buttonImageOn,
         .overFile = item.buttonImageOff,
         .onRelease = [id = item.id, listener = item.buttonListener] { notify(listener, id); }});
}

Node& ZynFormScrollInput::drawSwitch(const FormItem& item)
{
    const bool isCheckBox = item.type == Type::checkBox;
    return content().add<Switch>(
        {.id = item.id,
         .at = {*item.x, item.controlLine()},
         .anchor = item.anchor(),
         .style = isCheckBox ? Switch::Style::checkBox : Switch::Style::onOff,
         .on = item.state,
         .animated = false,
         .onChange = isCheckBox ? item.checkListener : item.switchListener});
}

Node& ZynFormScrollInput::drawImage(const FormItem& item)
{
    return content().add<Image>({.id = item.id,
                                 .file = item.image,
                                 .at = {*item.x, item.controlLine()},
                                 .size = QSizeF(*item.width, item.height),
                                 .anchor = item.anchor(),
                                 .tint = item.color});
}

Node& ZynFormScrollInput::drawText(const FormItem& item)
{
    Text::Options text = titleOf(item);
    text.id = item.id;
    text.at = {*item.x, item.controlLine()};
    text.anchor = item.anchor();
    if (item.type == Type::wrappedText)
        text.wrapWidth = item.width;
    else
        text.maxWidth = item.tittleMaxWidth.value_or(*item.width);
    return content().add<Text>(text);
}

Text::Options ZynFormScrollInput::titleOf(const FormItem& item) const
{
    return {.text = item.tittle,
            .font = options_.tittleFont,
            .fontSize = *item.tittleFontSize,
            .color = item.type == Type::checkBox ? item.textColor : *item.tittleFontColor};
}

Node& ZynFormScrollInput::withTitle(const FormItem& item, Node& control)
{
    if (item.tittle.isEmpty())
        return control;

    const QRectF frame = control.frame();
    const double gap = *item.tittleOffset;
    const double formRight = *options_.formWidth - titleMargin;
    const TitlePosition position = titlePositionOf(item);
    const bool centersPair =
        item.type == Type::button && position == TitlePosition::right && item.anchorX == 0.5;

    Text::Options title = titleOf(item);
    const auto place = [&](double x, double y, QPointF anchor, double room) {
        title.at = {x, y};
        title.anchor = anchor;
        title.maxWidth = item.tittleMaxWidth.value_or(room);
    };
    switch (position) {
    case TitlePosition::aboveCentered:
        place(*item.x, frame.top() - gap, anchor::bottom, formRight - titleMargin);
        break;
    case TitlePosition::aboveLeft: {
        const double left = *item.x - *item.width * item.anchorX;
        place(left, frame.top() - gap, anchor::bottomLeft, formRight - left);
        break;
    }
    case TitlePosition::left:
        place(frame.left() - gap, frame.center().y(), anchor::right,
              frame.left() - gap - titleMargin);
        break;
    case TitlePosition::right:
        place(frame.right() + gap, frame.center().y(), anchor::left,
              formRight - gap - (centersPair ? frame.width() + titleMargin : frame.right()));
        break;
    }

    Text& drawn = content().add<Text>(title);
    if (auto* box = dynamic_cast<Switch*>(&control); box != nullptr && item.type == Type::checkBox)
        drawn.onTap([box] { box->flip(); });
    if (centersPair) {
        const double shift = -(frame.width() / 2 + gap + drawn.width()) / 2;
        control.moveBy(shift, 0);
        drawn.moveBy(shift, 0);
    }
    return control;
}

} // namespace tallyra
