#pragma once

#include "platform/text.h"
#include "platform/textInput.h"

namespace tallyra {

/// While the user types, the marker followed by the key turns into the replacement.
struct AutoText {
    QString key;
    QString replacement;
};

/// What the text field and the text box share. Each draws its text itself, and shows the system's
/// input in its place only while the user edits.
class TextEntry : public Node {
public:
    struct Options {
        /// The drawn object's own id.
        QString id;
        /// What `onTapListener` is told: in a form, the item's place in its table, from 1.
        int place = 0;
        double x = 10;
        double y = 30;
        /// The content width when not given.
        std::optional<double> width;
        double height = 30;
        double anchorX = 0.5;
        /// A box is always centred on `y`.
        double anchorY = 0.5;
        Font font = systemFont;
        /// When not given, the system input's own size in a field and 18 in a box.
        std::optional<double> fontSize;
        QString text;
        QString placeHolder;
        KeyboardType inputType = KeyboardType::standard;
        /// Takes only what a phone's keypad types.
        bool dialableOnly = false;
        Color textColor = colors::black;
        Color backGroundColor{0.8, 0.8, 0.8};
        /// 0 for a flat background, 1 to 5 for one with a drop shadow.
        int shadow = 0;
        double strokeWidth = 0;
        Color strokeColor{0.5, 0.5, 0.5};
        double roundSize = 2;
        bool isNotEditable = false;
        /// Kept free of text at the right end of a field.
        double endRoom = 0;
        /// 0: submitting releases the keyboard focus.
        int hideKeyboard = 0;
        QString autoMark;
        std::vector<AutoText> tablaAutoTexto;
        std::function<void(double y, double height)> onSelect;
        std::function<void(double y)> onExit;

        /// A box's height while it is edited: 30 % of the content height when not given.
        std::optional<double> maxEditableHeight;
        /// A drag that a box cannot use itself.
        std::function<void(const Touch&)> onMove;
        /// A box was tapped for editing. The result is appended to its text first.
        std::function<QString(int place)> onTapListener;
    };

    [[nodiscard]] QString getText() const { return input_->text(); }
    /// An empty text changes nothing and gives false; `clear` is the way to empty an input.
    bool setText(const QString& text);
    bool addText(const QString& text);
    void clear();

protected:
    /// Between the background's left or right edge and the text.
    static constexpr double padding = 7;

    TextEntry(Node& parent, Options options);

    /// Puts a new background behind all else.
    void drawBackground();
    void addInput(const QRectF& frame, bool multiLine);
    [[nodiscard]] TextInput& input() const { return *input_; }
    /// The group that shows the text. It is hidden while the user edits.
    [[nodiscard]] Node& display() const { return display_; }
    /// A text in the input's font and colour or, for an empty one, the faded placeholder.
    [[nodiscard]] Text::Options styled(const QString& text) const;

    virtual void showText(const QString& text) = 0;
    /// As the text shows whenever it is not being edited.
    virtual void showFittedText() { showText(getText()); }

    /// Of the text, the input's own when not given.
    [[nodiscard]] double fontSize() const;

    Options options_;

private:
    void editingBegan();
    void replaceAutoTexts();
    void submitted();
    void editingEnded();

    Node& background_;
    Node& display_;
    TextInput* input_ = nullptr;
};

} // namespace tallyra
