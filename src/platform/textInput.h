#pragma once

#include "platform/node.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QPlainTextEdit;

namespace tallyra {

enum class KeyboardType { standard, number, decimal, phone, email, url };

/// The system's own text editor, without a background, on one line or on several. On one line, a
/// line break that is typed or pasted becomes a blank.
class TextInput : public Node {
public:
    static constexpr double ownFontSize = 16;
    /// The system's editors lay out all that they hold at each key, so a longer text is edited in
    /// a part of it: a given text in its first part, and a long paste around where it ends. What
    /// goes before and after that part is kept aside unchanged.
    static constexpr qsizetype editableLength = 10'000;
    /// One line is laid out whole, and a run without a place to break a line is wrapped in a time
    /// that grows with the square of its length, so of either the editor holds no more than this.
    static constexpr qsizetype lineLength = 2'000;

    struct Options {
        QString id;
        QRectF frame;
        bool multiLine = false;
        QString text;
        Font font = systemFont;
        double fontSize = ownFontSize;
        Color color = colors::black;
        KeyboardType keyboard = KeyboardType::standard;
        /// Takes only what a phone's keypad types: digits, "+", "*", "#" and blanks.
        bool dialableOnly = false;
        Action onBegan;
        /// The user changed the text.
        Action onEditing;
        /// The return key, on one line.
        Action onSubmitted;
        Action onEnded;
    };

    TextInput(Node& parent, Options options);
    ~TextInput() override;

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    /// A position in the whole text. One beyond the part that the editor holds is the end of
    /// that part.
    void setCursorPosition(qsizetype position);
    [[nodiscard]] KeyboardType keyboard() const { return options_.keyboard; }

    /// Shows the input and gives it the keyboard.
    void takeFocus();
    /// Cut, copy and paste.
    void showEditMenu(QPoint screenPosition);

    bool wheelTurned(double notches) override;

private:
    friend class Stage;

    void createEditor();
    /// Gives the editor the part of the text from `start` that it edits, and keeps the rest aside.
    void fillEditor(QString text, qsizetype start);
    /// The length of that part.
    [[nodiscard]] qsizetype editedLength(QStringView text) const;
    /// Where that part starts so that it holds the position `cursor`.
    [[nodiscard]] qsizetype editedStart(const QString& text, qsizetype cursor) const;
    /// What the editor holds, with its line breaks as in `text`.
    [[nodiscard]] QString held() const;
    /// Takes a paste that would make the editor hold more than it edits, and puts the cursor after
    /// it. False for a shorter one, which the editor takes itself.
    bool tookLongPaste(QString pasted);
    void beginEditing();
    void endEditing();

    Options options_;
    /// Widgets are costly and most inputs are never edited, so it is made when first needed.
    QGraphicsProxyWidget* proxy_ = nullptr;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    /// What goes before and after the part that the editor holds.
    QString head_;
    QString tail_;
};

} // namespace tallyra
