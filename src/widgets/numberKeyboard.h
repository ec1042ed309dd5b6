#pragma once

#include "platform/text.h"
#include "widgets/keypad.h"
#include "widgets/pickerFrame.h"

namespace tallyra {

/// The app's own modal keypad for a count or a time.
class NumberKeyboard : public PickerFrame {
public:
    struct Options {
        Keypad::Options value;
        /// A touch on the backdrop cancels.
        bool cancelar = false;
        /// Called only when the keyboard was accepted.
        std::function<void(const NumberKeyboardResult&)> listener;
        Color backgroundColor{0, 0.25, 0.5};
        Color linesColor{1, 0, 0};
        Color dispColor = colors::white;
        Color dispBkColor = colors::black;
        Color keybColor{0, 0, 1};
    };

    NumberKeyboard(Node& parent, Options options);

private:
    [[nodiscard]] static double panelHeightFor(const Stage& stage);
    /// Draws all but the panel's background anew, for the panel's present size.
    void drawKeypad();
    void drawDisplay(Node& keypad, double width);
    void drawKeys(Node& keypad, double width);
    void press(const QString& key);
    void deliverResult(bool accepted) override;

    Options options_;
    Keypad keypad_;
    Node* drawn_ = nullptr;
    Text* display_ = nullptr;
    Text* sign_ = nullptr;
};

inline NumberKeyboard& newNumberKeyboard(Node& parent, NumberKeyboard::Options options)
{
    return parent.add<NumberKeyboard>(std::move(options));
}

} // namespace tallyra
