#pragma once

#include "platform/button.h"
#include "platform/switch.h"
#include "platform/textInput.h"

namespace tallyra {

/// One entry of a form's table. A key that is left out, and that the form has too, is the form's.
struct FormItem {
    enum class Type {
        textField = 1,
        textBox,
        separator,
        button,
        onOff,
        checkBox,
        image,
        wrappedText,
        text
    };

    /// Of a text field, `right` is `left`; of a text box, both are `aboveCentered`.
    enum class TitlePosition { aboveCentered = 1, aboveLeft, left, right };

    Type type = Type::textField;
    QString id;

    /// The middle of the form when not given.
    std::optional<double> x;
    /// The top of the item's box.
    double y = 10;
    /// 95 % of the form when not given.
    std::optional<double> width;
    double height = 30;
    double anchorX = 0.5;
    double anchorY = 0.5;

    /// The title of an input, a button or a check box; the text of a separator or a text item.
    QString tittle;
    TitlePosition tittlePosition = TitlePosition::aboveLeft;
    std::optional<Color> tittleFontColor;
    std::optional<double> tittleFontSize;
    std::optional<double> tittleOffset;
    /// When not given, a title may take the room that the form leaves it.
    std::optional<double> tittleMaxWidth;

    // Text fields and boxes. A separator uses the font and the stroke, a check box `textColor`.
    QString text;
    QString placeHolder;
    KeyboardType keybType = KeyboardType::standard;
    /// Takes only what a phone's keypad types.
    bool dialableOnly = false;
    Color textColor = colors::black;
    Color backGroundColor{0.7, 0.7, 0.7};
    std::optional<Font> font;
    std::optional<double> fontSize;
    int shadow = 3;
    std::optional<double> strokeWidth;
    std::optional<Color> strokeColor;
    std::optional<double> roundSize;
    bool isNotEditable = false;
    /// Kept free of text at the right end of a field, for an icon that lies over it.
    double endRoom = 0;
    std::optional<double> maxEditableHeight;
    /// Gets the item's place in the table, from 1. The result is appended to the box's text.
    std::function<QString(int)> onTapListener;

    // The outer ends of a separator's lines
    std::optional<double> x1;
    std::optional<double> x2;

    // Buttons
    QString buttonImageOn;
    QString buttonImageOff;
    std::function<void(const QString& id)> buttonListener;

    // Switches and check boxes
    bool state = false;
    std::function<void(Switch&)> switchListener;
    std::function<void(Switch&)> checkListener;

    // Images
    QString image;
    std::optional<Color> color;

    /// The height at which the control is placed.
    [[nodiscard]] double controlLine() const { return y + height * anchorY; }
    [[nodiscard]] QPointF anchor() const { return {anchorX, anchorY}; }
};

} // namespace tallyra
