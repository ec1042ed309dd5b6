#pragma once

#include "platform/node.h"

#include <optional>
#include <vector>

class QMenu;

class QGraphicsProxyWidget;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace tallyra {

enum class KeyboardType { standard, number, decimal, phone, email, url };

/// The system's own text editor, without a background, on one line or on several. On one line, a
/// line break that is typed or pasted becomes a blank.
class TextInput : public Node {
public:
    static constexpr double ownFontSize = 16;
    /// The system's editors lay out all that they hold at each key, so of a longer text the editor
    /// holds a part around the cursor, which moves with the cursor and with the view. What goes
    /// before and after it is kept aside, and every key, selection, copy and undo is of the whole.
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
    [[nodiscard]] qsizetype length() const;
    /// A new text, which cannot be undone.
    void setText(const QString& text);
    /// A position in the whole text.
    void setCursorPosition(qsizetype position);
    [[nodiscard]] KeyboardType keyboard() const { return options_.keyboard; }

    /// Shows the input and gives it the keyboard.
    void takeFocus();
    /// Cut, copy and paste.
    void showEditMenu(QPoint screenPosition);

    bool wheelTurned(double notches) override;

private:
    friend class Stage;

    /// In the whole text. The anchor is where a selection began, the position where the cursor is.
    struct Selection {
        qsizetype anchor = 0;
        qsizetype position = 0;

        [[nodiscard]] qsizetype start() const { return std::min(anchor, position); }
        [[nodiscard]] qsizetype end() const { return std::max(anchor, position); }
    };
    /// One step of the undo history: `removed` at `at` gave way to `inserted`.
    struct Edit {
        qsizetype at = 0;
        QString removed;
        QString inserted;
        /// Typing that goes on where it stopped joins it, as the editors join it.
        bool joins = true;
    };

    void createEditor();
    /// The text as the editor would keep it: on one line, its breaks as blanks.
    [[nodiscard]] QString asEdited(QString text) const;
    /// Gives the editor the part of the text from `start` that it edits, and keeps the rest aside.
    void fillEditor(QString text, qsizetype start);
    /// Gives the editor the part around `position`, with the view where it was.
    void moveTo(QString text, qsizetype position);
    [[nodiscard]] Selection selection() const;
    /// Moves the part, when the position lies outside it or near one of its ends.
    void select(Selection wanted);
    /// Shows a selection whose position the editor holds, and keeps an anchor that it does not.
    void showSelection(Selection wanted);
    /// After a scroll moved the part away from the cursor, brings it back.
    void comeBack();
    /// Replaces a part of the whole text, as one step of the undo history.
    void replace(qsizetype from, qsizetype to, const QString& inserted);
    /// Replaces a part of the whole text and puts the cursor after it. What was there.
    QString change(qsizetype from, qsizetype to, const QString& inserted);
    void removeSelection();
    void copySelection() const;
    void undo();
    void redo();
    void record(Edit edit);
    /// The editor changed what it holds.
    void editorChanged();
    /// The key that the editor is about to take. True when it is taken here instead.
    bool tookKey(const QKeyEvent& key);
    /// The start or the end of the text, for a key that goes there.
    [[nodiscard]] std::optional<qsizetype> endReachedBy(const QKeyEvent& key) const;
    /// A key while a selection goes on past the part: one that would change the selected text
    /// changes all of it.
    bool tookKeyOverFarSelection(const QKeyEvent& key, Selection now);
    void composing(const QInputMethodEvent& event);
    void pressed(Qt::KeyboardModifiers modifiers);
    /// The box's view reached one end of the part: the part moves on.
    void viewScrolled();
    /// Gives the editor the part around what the box shows, and keeps the view and the cursor.
    void followView();
    /// The first position that the box shows.
    [[nodiscard]] qsizetype firstShown() const;
    void showFirst(qsizetype position);
    /// Has the editor's menu act on the whole text.
    void wireMenu(QMenu& menu);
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
    /// What goes before and after the part that the editor holds, and that part as last seen.
    QString head_;
    QString tail_;
    QString held_;
    /// The editor is being given its part: what it says of its text is not the user's doing.
    bool filling_ = false;
    /// The anchor of a selection that goes on past the part, which the editor selects to its end.
    std::optional<qsizetype> farAnchor_;
    /// The selection while a scroll has moved the part away from it.
    std::optional<Selection> away_;
    std::vector<Edit> undone_;
    std::vector<Edit> done_;
};

} // namespace tallyra
