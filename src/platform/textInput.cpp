/*
 * Edits a text in one of Qt's own editors, which is handed just a part of a long text at a time.
 * The whole is head_ + held_ + tail_, and positions count from its start; taking off head_.size()
 * gives the editor's. Keys, composed input, presses and pastes come here first, and may move the
 * part, act on the whole text or be left to the editor. What the editor changes by itself returns
 * through editorChanged(), which updates held_ and the undo history; changes made here go through
 * change(). filling_ mutes the editor's signals while its content is being replaced.
 */
#include "platform/textInput.h"

#include "platform/stage.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <map>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

/// Gives the entries of an editor's own menu the texts of the interface, keeping their shortcuts.
/// The entries are known by Qt's own English texts, as no translation of Qt is loaded.
void translate(QMenu& menu, const Stage::EditMenu& texts)
{
    const std::map<QString, const QString*> entries{
        {u"Undo"_s, &texts.undo},
        {u"Redo"_s, &texts.redo},
        {u"Cut"_s, &texts.cut},
        {u"Copy"_s, &texts.copy},
        {u"Paste"_s, &texts.paste},
        {u"Delete"_s, &texts.remove},
        {u"Select All"_s, &texts.selectAll},
    };
    for (QAction* action : menu.actions()) {
        const QString label = action->text().section(u'\t', 0, 0).remove(u'&');
        const auto entry = entries.find(label);
        if (entry == entries.end())
            continue;
        const QString shortcut = action->text().section(u'\t', 1);
        action->setText(shortcut.isEmpty() ? *entry->second : *entry->second + u'\t' + shortcut);
    }
}

Qt::InputMethodHints hintsFor(KeyboardType keyboard)
{
    switch (keyboard) {
    case KeyboardType::number:
        return Qt::ImhDigitsOnly;
    case KeyboardType::decimal:
        return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::phone:
        return Qt::ImhDialableCharactersOnly;
    case KeyboardType::email:
        return Qt::ImhEmailCharactersOnly;
    case KeyboardType::url:
        return Qt::ImhUrlCharactersOnly;
    case KeyboardType::standard:
        break;
    }
    return Qt::ImhNone;
}

/// Keeps a one-line text on one line, and to the characters that it may hold.
class OneLine final : public QValidator {
public:
    OneLine(bool dialableOnly, QObject* parent) : QValidator(parent), dialableOnly_(dialableOnly) {}

    // Gives Acceptable in all cases and repairs the text instead, so nothing typed or pasted is
    // refused as a whole. asEdited() runs whole texts through it too.
    State validate(QString& input, int& position) const override
    {
        if (!dialableOnly_ && !breaksLine(input))
            return Acceptable;
        // A break pair becomes one space, so the cursor steps back once for each pair before it:
        // in the four characters a, CR, LF, b a cursor at 3 goes to 2.
        if (!dialableOnly_) {
            // As below, in place, as a given text may be long.
            position -= int(QStringView(input).left(position).count(u"\r\n"));
            if (input.contains(u'\r'))
                input.replace(u"\r\n"_s, u" "_s);
            for (const QChar lineBreak : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator),
                                          QChar(QChar::ParagraphSeparator)})
                input.replace(lineBreak, u' ');
            return Acceptable;
        }
        QString kept;
        kept.reserve(input.size());
        int cursor = position;
        // The cursor steps back for each dropped character before it: "+1 (23)" with the cursor at
        // 7 becomes "+1 23" with the cursor at 5.
        for (qsizetype i = 0; i < input.size(); ++i) {
            QChar character = input[i];
            const bool breaksLine = character == u'\n' || character == u'\r'
                                    || character == QChar::LineSeparator
                                    || character == QChar::ParagraphSeparator;
            const bool halfOfABreak =
                character == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n';
            if (breaksLine)
                character = u' ';
            if (halfOfABreak || (dialableOnly_ && !isDialable(character))) {
                if (i < position)
                    --cursor;
                continue;
            }
            kept += character;
        }
        input = kept;
        position = cursor;
        return Acceptable;
    }

private:
    /// Looked for first, since a long paste has none as a rule, and is otherwise taken as it is.
    static bool breaksLine(QStringView text)
    {
        return std::ranges::any_of(std::initializer_list<QChar>{u'\n', u'\r', QChar::LineSeparator,
                                                                QChar::ParagraphSeparator},
                                   [&](QChar lineBreak) { return text.contains(lineBreak); });
    }

    static bool isDialable(QChar character)
    {
        return (character >= u'0' && character <= u'9') || QStringView(u"+*# ").contains(character);
    }

    bool dialableOnly_;
};

/// What an editor offers to its input before it acts: each key, each input method event, each
/// press and each paste or drop of text. A key or a paste that the input takes goes no further.
struct Offers {
    std::function<bool(const QKeyEvent&)> takesKey;
    std::function<void(const QInputMethodEvent&)> composing;
    std::function<void(Qt::KeyboardModifiers)> pressed;
    std::function<bool(const QString&)> takesPaste;
};

/// One of the system's editors that offers its events to its input first.
template <class Editor>
class Offering : public Editor {
public:
    // Must be set before the editor gets its first event, because the handlers call these without
    // a test and an empty std::function throws.
    Offers offers;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (offers.takesKey(*event) || takesPastedKey(*event))
            event->accept();
        else
            Editor::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        offers.composing(*event);
        Editor::inputMethodEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        offers.pressed(event->modifiers());
        Editor::mousePressEvent(event);
    }

    /// Whether the key pastes what the input takes. A box is offered its pastes by
    /// `insertFromMimeData`.
    virtual bool takesPastedKey(const QKeyEvent& /*key*/) { return false; }
};

class LineEditor final : public Offering<QLineEdit> {
public:
    void pasteFromMenu()
    {
        if (!offers.takesPaste(QGuiApplication::clipboard()->text()))
            paste();
    }

protected:
    bool takesPastedKey(const QKeyEvent& key) override
    {
        return key.matches(QKeySequence::Paste) && !isReadOnly()
               && offers.takesPaste(QGuiApplication::clipboard()->text());
    }

    /// Where the system has a selection of its own, the middle button pastes it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QClipboard& clipboard = *QGuiApplication::clipboard();
        if (event->button() == Qt::MiddleButton && clipboard.supportsSelection() && !isReadOnly()) {
            deselect();
            if (offers.takesPaste(clipboard.text(QClipboard::Selection))) {
                event->accept();
                return;
            }
        }
        QLineEdit::mouseReleaseEvent(event);
    }
};

class BoxEditor final : public Offering<QPlainTextEdit> {
protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText() || !offers.takesPaste(source->text()))
            QPlainTextEdit::insertFromMimeData(source);
    }
};

/// The entry of an editor's own menu, by Qt's own English text.
QString entryOf(const QAction& action)
{
    return action.text().section(u'\t', 0, 0).remove(u'&');
}

/// Whether the key types text into the editor.
bool typesText(const QKeyEvent& key, bool multiLine)
{
    if (key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = key.text();
    // The text of these keys is a control character, which isPrint() refuses, yet in a box they
    // insert a break or a tab. In one line they type nothing, so Return does not remove a far
    // selection.
    if (multiLine
        && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab))
        return true;
    return !typed.isEmpty() && typed.at(0).isPrint();
}

/// A box's text as its editor keeps it, with a single kind of line break.
QString withPlainBreaks(QString text)
{
    if (text.contains(u'\r'))
        text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

} // namespace

TextInput::TextInput(Node& parent, Options options)
    : Node(parent, {.id = options.id, .at = options.frame.topLeft(), .size = options.frame.size()}),
      options_(std::move(options))
{
    onTap([this] { takeFocus(); });
}

TextInput::~TextInput()
{
    // First, so that no signal of the editor finds this object half destroyed.
    endLife();
    // The proxy owns the editor, which goes with it. It is deleted here, while the members that
    // the editor's callbacks use still exist, and is null if nothing was ever edited.
    delete proxy_;
}

void TextInput::createEditor()
{
    const auto edited = guard([this] { notify(options_.onEditing); });
    Offers offers{
        .takesKey = [this](const QKeyEvent& key) { return tookKey(key); },
        .composing = [this](const QInputMethodEvent& event) { composing(event); },
        .pressed = [this](Qt::KeyboardModifiers modifiers) { pressed(modifiers); },
        .takesPaste = [this](const QString& pasted) { return tookLongPaste(pasted); },
    };
    QWidget* editor = nullptr;
    if (options_.multiLine) {
        auto* box = new BoxEditor;
        box->offers = std::move(offers);
        editor = box_ = box;
        box_->setFrameShape(QFrame::NoFrame);
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->document()->setDocumentMargin(0);
        box_->viewport()->setAutoFillBackground(false);
        // The history is of the whole text, and kept here.
        box_->setUndoRedoEnabled(false);
        QObject::connect(box_, &QPlainTextEdit::textChanged, [this, edited] {
            if (filling_)
                return;
            editorChanged();
            edited();
        });
        QObject::connect(box_->verticalScrollBar(), &QScrollBar::valueChanged,
                         [this] { viewScrolled(); });
    } else {
        auto* line = new LineEditor;
        line->offers = std::move(offers);
        editor = line_ = line;
        line_->setMaxLength(std::numeric_limits<int>::max());
        // asEdited() needs this validator, so it must be in place before the text is filled in
        // below.
        line_->setValidator(new OneLine(options_.dialableOnly, line_));
        line_->setFrame(false);
        // Takes back the editor's own margin, so that its text starts at the frame's edge.
        line_->setTextMargins(-2, 0, -2, 0);
        const auto submitted = guard([this] { notify(options_.onSubmitted); });
        // The editor tells of the user's change before it tells of any change.
        const auto changed = [this] {
            if (!filling_)
                editorChanged();
        };
        QObject::connect(line_, &QLineEdit::textChanged, changed);
        // held_ must be up to date before onEditing runs, as text() reads it. The textChanged that
        // follows calls changed() again, which finds no difference and records nothing.
        QObject::connect(line_, &QLineEdit::textEdited, [changed, edited] {
            changed();
            edited();
        });
        QObject::connect(line_, &QLineEdit::returnPressed, [submitted] { submitted(); });
    }

    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, options_.color.toQColor());
    palette.setColor(QPalette::Highlight, colors::active.toQColor());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    editor->setPalette(palette);
    editor->setFont(options_.font.toQFont(qRound(options_.fontSize)));
    editor->setInputMethodHints(editor->inputMethodHints() | hintsFor(options_.keyboard));
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // Its edit menu would otherwise open inside the scene, where no pointer event reaches it.
    editor->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    editor->setFixedSize(size().toSize().expandedTo({1, 1}));

    // The part at its end, where the editors put the cursor.
    QString text = asEdited(options_.text);
    const qsizetype start = editedStart(text, text.size());
    fillEditor(std::move(text), start);
    // The proxy marks that an editor exists: while it is null, text() and length() answer from
    // options_.text. So it is set once head_, held_ and tail_ are filled.
    proxy_ = new QGraphicsProxyWidget(this);
    proxy_->setWidget(editor);
}

// Cleans a text the way the editor would, so that the part handed over comes back with the same
// length and offsets into the whole hold. The editor must exist, as a line's validator does the
// work.
QString TextInput::asEdited(QString text) const
{
    if (box_ != nullptr)
        return withPlainBreaks(std::move(text));
    int cursor = 0;
    line_->validator()->validate(text, cursor);
    return text;
}

// Tells how much from the start of a text the editor may hold. In a box the part also stops inside
// the first run without a place to break that is longer than lineLength: were that 100, with
// breaks at 40 and then at 200, the length would be 140.
qsizetype TextInput::editedLength(QStringView text) const
{
    qsizetype length = std::min(text.size(), options_.multiLine ? editableLength : lineLength);
    if (options_.multiLine) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), length);
        qsizetype start = 0;
        for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
            if (next - start > lineLength) {
                length = start + lineLength;
                break;
            }
            start = next;
        }
    }
    if (length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return length;
}

qsizetype TextInput::editedStart(const QString& text, qsizetype cursor) const
{
    const qsizetype most = options_.multiLine ? editableLength : lineLength;
    // From the start when that reaches the cursor well; else from half a part before it, or less
    // far when a run without a break would end the part before the cursor. From half a line
    // before it, no such run can.
    qsizetype start = 0;
    // Suppose a part may hold 1000 characters of a text of 5000 that breaks often. A cursor at 700
    // lies within the first three quarters of a part from 0, so that start is taken; one at 800
    // does not, and the start becomes 800 - 500 = 300. A part that reaches the text's end need not
    // leave its last quarter free.
    for (const qsizetype before : {cursor, most / 2, lineLength / 2}) {
        start = std::max<qsizetype>(cursor - before, 0);
        if (start > 0 && text.at(start).isLowSurrogate())
            --start;
        const qsizetype length = editedLength(QStringView(text).mid(start));
        if (start + length == text.size() ? start + length >= cursor
                                          : start + length - length / 4 >= cursor)
            break;
    }
    return start;
}

// Replaces all that the editor holds with the part from `start` on, and sets head_ and tail_
// around it. The cursor is left at the part's end, and farAnchor_ and away_ are untouched, so
// callers see to the selection themselves.
void TextInput::fillEditor(QString text, qsizetype start)
{
    const qsizetype length = editedLength(QStringView(text).mid(start));
    const QString part = text.mid(start, length);
    tail_ = text.mid(start + length);
    // A text of its own keeps its room when it is cut short, so only a start that is most of it.
    if (text.isDetached() && 2 * start >= text.size()) {
        text.truncate(start);
        head_ = std::move(text);
    } else {
        head_ = text.left(start);
    }
    const bool wasFilling = std::exchange(filling_, true);
    if (line_ != nullptr) {
        line_->setText(part);
    } else {
        box_->setPlainText(part);
        box_->moveCursor(QTextCursor::End);
    }
    filling_ = wasFilling;
    held_ = held();
}

// Moves the part so that it holds the position, and keeps a box's first shown line in place where
// the new part still has it. The wanted cursor is not set, so showSelection() must follow.
void TextInput::moveTo(QString text, qsizetype position)
{
    const std::optional<qsizetype> shown =
        box_ != nullptr ? std::optional(firstShown()) : std::nullopt;
    const qsizetype start = editedStart(text, position);
    fillEditor(std::move(text), start);
    if (shown && *shown >= head_.size() && *shown <= head_.size() + held_.size())
        showFirst(*shown);
}

QString TextInput::held() const
{
    if (line_ != nullptr)
        return line_->text();
    // Not `toPlainText`, which turns no-break spaces into ordinary ones.
    QString typed = box_->document()->toRawText();
    return typed.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

QString TextInput::text() const
{
    if (proxy_ == nullptr)
        return options_.text;
    return head_ + held_ + tail_;
}

qsizetype TextInput::length() const
{
    if (proxy_ == nullptr)
        return options_.text.size();
    return head_.size() + held_.size() + tail_.size();
}

// Gives the selection in positions of the whole text. One that waits out of sight in away_ comes
// first; otherwise the editor's is moved on by head_.size(), and farAnchor_ takes the place of an
// anchor outside the part.
TextInput::Selection TextInput::selection() const
{
    if (away_)
        return *away_;
    qsizetype anchor = 0;
    qsizetype position = 0;
    if (line_ != nullptr) {
        position = line_->cursorPosition();
        // QLineEdit has no anchor to ask for: the cursor is at one end of the selection, so the
        // anchor is the other. With 1000 characters in head_, a selection from 5 and the cursor at
        // 20, the result is 1005 and 1020.
        anchor = !line_->hasSelectedText()             ? position
                 : line_->selectionStart() == position ? line_->selectionEnd()
                                                       : line_->selectionStart();
    } else if (box_ != nullptr) {
        const QTextCursor cursor = box_->textCursor();
        position = cursor.position();
        anchor = cursor.anchor();
    }
    const qsizetype start = head_.size();
    return {farAnchor_.value_or(start + anchor), start + position};
}

void TextInput::select(Selection wanted)
{
    // The selection is taken by value, which comeBack() relies on: it passes *away_, and this line
    // clears that. It also has to be cleared before selection() is asked below, which would return
    // it.
    away_.reset();
    const qsizetype position = wanted.position - head_.size();
    // A quarter of the part is kept free on a side where the text goes on. With 800 characters
    // held and more before them, a position of 150 is below the margin of 200 and moves the part;
    // at the text's own start it does not.
    const qsizetype margin = held_.size() / 4;
    if (position < 0 || position > held_.size() || (!head_.isEmpty() && position < margin)
        || (!tail_.isEmpty() && held_.size() - position < margin)) {
        moveTo(text(), wanted.position);
        showSelection(wanted);
        return;
    }
    // Not without need: the editor's cursor keeps the column that it goes up and down in.
    const Selection shown = selection();
    if (shown.anchor != wanted.anchor || shown.position != wanted.position)
        showSelection(wanted);
}

void TextInput::showSelection(Selection wanted)
{
    const qsizetype start = head_.size();
    const int position = int(std::clamp(wanted.position - start, qsizetype(0), held_.size()));
    const qsizetype anchor = wanted.anchor - start;
    // With 1000 characters before the part and 800 in it, an anchor at 200 and a cursor at 1300
    // show as a selection from 0 to 300 in the editor, and farAnchor_ keeps the 200 so that
    // selection() still gives the true anchor.
    farAnchor_.reset();
    if (anchor < 0 || anchor > held_.size())
        farAnchor_ = wanted.anchor;
    const int shownAnchor = int(std::clamp(anchor, qsizetype(0), held_.size()));
    if (line_ != nullptr) {
        if (shownAnchor == position)
            line_->setCursorPosition(position);
        else
            line_->setSelection(shownAnchor, position - shownAnchor);
    } else if (box_ != nullptr) {
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(shownAnchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box_->setTextCursor(cursor);
    }
}

void TextInput::comeBack()
{
    if (!away_)
        return;
    // After a scroll the editor's own cursor may wait at an end of the part. Input has to act on
    // the kept selection, so that is put back and brought into view.
    select(*away_);
    if (box_ != nullptr)
        box_->ensureCursorVisible();
}

// Replaces the range from `from` up to, but not including, `to` in the whole text, leaves the
// cursor behind the new text and returns what was there. It does not touch the history: replace()
// records the edit, while undo() and redo() pass one between their stacks.
QString TextInput::change(qsizetype from, qsizetype to, const QString& inserted)
{
    QString whole = text();
    QString removed = whole.mid(from, to - from);
    whole.replace(from, to - from, inserted);
    const qsizetype cursor = from + inserted.size();
    farAnchor_.reset();
    away_.reset();
    moveTo(std::move(whole), cursor);
    showSelection({cursor, cursor});
    if (box_ != nullptr)
        box_->ensureCursorVisible();
    notify(options_.onEditing);
    return removed;
}

void TextInput::replace(qsizetype from, qsizetype to, const QString& inserted)
{
    QString removed = change(from, to, inserted);
    // With joins off, typing that follows does not melt into this edit, so it is undone in a step
    // of its own.
    record({.at = from, .removed = std::move(removed), .inserted = inserted, .joins = false});
}

void TextInput::removeSelection()
{
    const Selection selected = selection();
    replace(selected.start(), selected.end(), {});
}

void TextInput::copySelection() const
{
    const Selection selected = selection();
    if (selected.start() != selected.end())
        QGuiApplication::clipboard()->setText(
            text().mid(selected.start(), selected.end() - selected.start()));
}

void TextInput::undo()
{
    if (done_.empty())
        return;
    // Moved out before change(), as an onEditing handler may call setText(), which empties both
    // stacks. An edit at 5 that put xyz in place of ab is undone by replacing 5 to 8 with ab.
    Edit edit = std::move(done_.back());
    done_.pop_back();
    change(edit.at, edit.at + edit.inserted.size(), edit.removed);
    undone_.push_back(std::move(edit));
}

void TextInput::redo()
{
    if (undone_.empty())
        return;
    Edit edit = std::move(undone_.back());
    undone_.pop_back();
    change(edit.at, edit.at + edit.removed.size(), edit.inserted);
    done_.push_back(std::move(edit));
}

void TextInput::record(Edit edit)
{
    undone_.clear();
    if (!done_.empty() && done_.back().joins && edit.joins) {
        Edit& last = done_.back();
        const bool typing = last.removed.isEmpty() && edit.removed.isEmpty()
                            && edit.at == last.at + last.inserted.size();
        const bool erasing = last.inserted.isEmpty() && edit.inserted.isEmpty()
                             && (edit.at + edit.removed.size() == last.at || edit.at == last.at);
        // Typed text joins when it continues the last: a at 5 and then b at 6 become ab at 5.
        if (typing) {
            last.inserted += edit.inserted;
            return;
        }
        // Backspace takes c at 7 and then b at 6, which join as bc at 6. The Delete key takes a
        // and then b, both at 4, which join as ab at 4.
        if (erasing) {
            last.removed =
                edit.at == last.at ? last.removed + edit.removed : edit.removed + last.removed;
            last.at = edit.at;
            return;
        }
    }
    done_.push_back(std::move(edit));
}

void TextInput::editorChanged()
{
    const QString now = held();
    const qsizetype shorter = std::min(now.size(), held_.size());
    // The change is found by what the old and new part share at both ends: hello to help shares
    // hel, so at 3 lo is removed and p inserted.
    qsizetype same = 0;
    while (same < shorter && now[same] == held_[same])
        ++same;
    qsizetype sameEnd = 0;
    // Limited to what the shared start has left over, or in a change from aaa to aa the same
    // letters would be counted twice.
    while (sameEnd < shorter - same
           && now[now.size() - 1 - sameEnd] == held_[held_.size() - 1 - sameEnd])
        ++sameEnd;
    Edit edit{.at = head_.size() + same,
              .removed = held_.mid(same, held_.size() - same - sameEnd),
              .inserted = now.mid(same, now.size() - same - sameEnd)};
    held_ = now;
    if (!edit.removed.isEmpty() || !edit.inserted.isEmpty())
        record(std::move(edit));
}

// The editor would stop at the end of its part, so keys that lead to an end of the whole text are
// worked out here. In a box the keys for a line's ends give nothing, and the editor handles them.
std::optional<qsizetype> TextInput::endReachedBy(const QKeyEvent& key) const
{
    using Keys = QKeySequence;
    const auto matchesAny = [&](std::initializer_list<Keys::StandardKey> keys) {
        return std::ranges::any_of(keys, [&](Keys::StandardKey each) { return key.matches(each); });
    };
    if (matchesAny({Keys::MoveToStartOfDocument, Keys::SelectStartOfDocument}))
        return 0;
    if (matchesAny({Keys::MoveToEndOfDocument, Keys::SelectEndOfDocument}))
        return length();
    if (line_ == nullptr)
        return std::nullopt;
    // One line: its start and end are the text's.
    if (matchesAny({Keys::MoveToStartOfLine, Keys::MoveToStartOfBlock, Keys::SelectStartOfLine,
                    Keys::SelectStartOfBlock}))
        return 0;
    if (matchesAny({Keys::MoveToEndOfLine, Keys::MoveToEndOfBlock, Keys::SelectEndOfLine,
                    Keys::SelectEndOfBlock}))
        return length();
    return std::nullopt;
}

// Gives true for a key that is dealt with here. False lets the editor act, by then with the kept
// selection back in place and the part moved on if the cursor was near its edge.
bool TextInput::tookKey(const QKeyEvent& key)
{
    comeBack();
    const Selection now = selection();
    // The part moves on before the cursor nears its end.
    select(now);
    // Taken even when there is nothing to undo, so that a line editor's own history, which knows
    // just its part, is not used.
    if (key.matches(QKeySequence::Undo))
        return undo(), true;
    if (key.matches(QKeySequence::Redo))
        return redo(), true;
    if (key.matches(QKeySequence::SelectAll)) {
        select({0, length()});
        return true;
    }
    if (const std::optional<qsizetype> end = endReachedBy(key)) {
        select({key.modifiers().testFlag(Qt::ShiftModifier) ? now.anchor : *end, *end});
        if (box_ != nullptr)
            box_->ensureCursorVisible();
        return true;
    }
    return farAnchor_ && tookKeyOverFarSelection(key, now);
}

bool TextInput::tookKeyOverFarSelection(const QKeyEvent& key, Selection now)
{
    using Keys = QKeySequence;
    // The editor has selected just as much of this selection as its part holds, so keys that act
    // on the selection must be handled on the whole text.
    if (key.matches(Keys::Copy))
        return copySelection(), true;
    if (key.matches(Keys::Cut)) {
        copySelection();
        removeSelection();
        return true;
    }
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
        removeSelection();
        return true;
    }
    // The selection is removed here and the new text is put in afterwards, as an edit of its own,
    // so undo takes two steps back.
    if (key.matches(Keys::Paste) || typesText(key, box_ != nullptr)) {
        removeSelection();
        return false;
    }
    if (key.modifiers().testFlag(Qt::ShiftModifier))
        return false;
    if (key.matches(Keys::MoveToPreviousChar) || key.matches(Keys::MoveToNextChar)) {
        const qsizetype end = key.matches(Keys::MoveToPreviousChar) ? now.start() : now.end();
        select({end, end});
        return true;
    }
    // Other moves go from the cursor.
    const std::initializer_list<Keys::StandardKey> moves{
        Keys::MoveToNextWord,     Keys::MoveToPreviousWord, Keys::MoveToNextLine,
        Keys::MoveToPreviousLine, Keys::MoveToNextPage,     Keys::MoveToPreviousPage,
        Keys::MoveToStartOfLine,  Keys::MoveToEndOfLine,    Keys::MoveToStartOfBlock,
        Keys::MoveToEndOfBlock};
    if (std::ranges::any_of(moves, [&](Keys::StandardKey move) { return key.matches(move); }))
        showSelection({now.position, now.position});
    return false;
}

void TextInput::composing(const QInputMethodEvent& event)
{
    comeBack();
    select(selection());
    if (farAnchor_ && (!event.commitString().isEmpty() || !event.preeditString().isEmpty()))
        removeSelection();
}

void TextInput::pressed(Qt::KeyboardModifiers modifiers)
{
    // Shift extends the selection from its anchor, so the kept one is needed. A plain press sets a
    // new cursor where the view is, and the kept one is dropped without moving the view.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        comeBack();
        return;
    }
    away_.reset();
    if (farAnchor_) {
        // So that a press in the selection does not start to drag a part of it.
        const Selection now = selection();
        showSelection({now.position, now.position});
    }
}

// Gives false when the editor can take the paste itself without outgrowing what a part may hold. A
// selection that reached beyond the part has been removed by then, so `from` and `to` lie within
// held_.
bool TextInput::tookLongPaste(QString pasted)
{
    comeBack();
    if (farAnchor_)
        removeSelection();
    pasted = asEdited(std::move(pasted));
    const Selection selected = selection();
    const qsizetype from = selected.start() - head_.size();
    const qsizetype to = selected.end() - head_.size();
    // With 900 characters held, 100 of them selected and 300 pasted, the part would grow to 1100.
    // The joined text is built last, once the sizes alone do not decide.
    const qsizetype length = held_.size() - (to - from) + pasted.size();
    const auto after = [&] { return held_.left(from) + pasted + held_.mid(to); };
    if (length <= lineLength
        || (options_.multiLine && length <= editableLength && editedLength(after()) == length))
        return false;
    replace(selected.start(), selected.end(), pasted);
    return true;
}

void TextInput::viewScrolled()
{
    if (filling_)
        return;
    const QScrollBar& lines = *box_->verticalScrollBar();
    const bool atAnEnd = (lines.value() == lines.maximum() && !tail_.isEmpty())
                         || (lines.value() == lines.minimum() && !head_.isEmpty());
    if (!atAnEnd)
        return;
    followView();
}

void TextInput::followView()
{
    // Stays set throughout, since the scroll bar may move several times below and would otherwise
    // lead through viewScrolled() back in here.
    const bool wasFilling = std::exchange(filling_, true);
    // Read before fillEditor(), which changes head_ and the view. selection() returns away_ if
    // that is set, so a selection out of sight survives several moves of the part.
    const Selection kept = selection();
    const qsizetype shown = firstShown();
    QString whole = text();
    const qsizetype start = editedStart(whole, shown);
    fillEditor(std::move(whole), start);
    away_.reset();
    const qsizetype position = kept.position - head_.size();
    if (position >= 0 && position <= held_.size()) {
        showSelection(kept);
    } else {
        // The cursor stays where it was, out of sight; the editor's waits at the nearer end.
        const qsizetype end = position < 0 ? head_.size() : head_.size() + held_.size();
        showSelection({end, end});
        away_ = kept;
    }
    // Comes after the selection, as setting a cursor may scroll the view.
    showFirst(shown);
    filling_ = wasFilling;
}

qsizetype TextInput::firstShown() const
{
    return head_.size() + box_->cursorForPosition({0, 0}).position();
}

void TextInput::showFirst(qsizetype position)
{
    const QTextBlock block = box_->document()->findBlock(int(position - head_.size()));
    // Its lines are counted once it is laid out.
    box_->document()->documentLayout()->blockBoundingRect(block);
    int line = 0;
    if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0)
        line = layout->lineForTextPosition(int(position - head_.size()) - block.position())
                   .lineNumber();
    const bool wasFilling = std::exchange(filling_, true);
    box_->verticalScrollBar()->setValue(block.firstLineNumber() + std::max(line, 0));
    filling_ = wasFilling;
}

void TextInput::setText(const QString& text)
{
    options_.text = text;
    // Edits of the old text would not fit the new one, so the history goes. onEditing is not
    // notified, as filling_ mutes the editor while it is filled.
    done_.clear();
    undone_.clear();
    farAnchor_.reset();
    away_.reset();
    if (proxy_ != nullptr)
        fillEditor(asEdited(text), 0);
}

void TextInput::setCursorPosition(qsizetype position)
{
    if (proxy_ == nullptr)
        return;
    position = std::clamp(position, qsizetype(0), length());
    select({position, position});
    if (box_ != nullptr)
        box_->ensureCursorVisible();
}

void TextInput::takeFocus()
{
    stage().setKeyboardFocus(this);
}

void TextInput::showEditMenu(QPoint screenPosition)
{
    QMenu* menu =
        line_ != nullptr ? line_->createStandardContextMenu() : box_->createStandardContextMenu();
    // Comes before translate(), as both find the entries by Qt's English texts.
    wireMenu(*menu);
    translate(*menu, stage().editMenu());
    menu->setParent(&stage().window(), Qt::Popup);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPosition);
}

// Points the entries at this class, since the editor's own actions know just its part and its
// history. The kept selection is put back first, as the entries act on it.
void TextInput::wireMenu(QMenu& menu)
{
    comeBack();
    const Selection selected = selection();
    const bool some = selected.start() != selected.end();
    QWidget& editor = *proxy_->widget();
    const std::map<QString, std::pair<std::function<void()>, bool>> entries{
        {u"Undo"_s, {[this] { undo(); }, !done_.empty()}},
        {u"Redo"_s, {[this] { redo(); }, !undone_.empty()}},
        {u"Cut"_s,
         {[this] {
              copySelection();
              removeSelection();
          },
          some}},
        {u"Copy"_s, {[this] { copySelection(); }, some}},
        {u"Delete"_s, {[this] { removeSelection(); }, some}},
        {u"Select All"_s,
         {[this] {
              select({0, length()});
          },
          length() > 0}},
        {u"Paste"_s,
         {[this] {
              const QString pasted = QGuiApplication::clipboard()->text();
              if (tookLongPaste(pasted))
                  return;
              if (line_ != nullptr)
                  line_->insert(pasted);
              else
                  box_->insertPlainText(pasted);
          },
          !QGuiApplication::clipboard()->text().isEmpty()}},
    };
    for (QAction* action : menu.actions()) {
        const auto entry = entries.find(entryOf(*action));
        if (entry == entries.end())
            continue;
        // The editor's own links go first, or an entry would act twice. With the editor as
        // context, the new link ends when the editor is destroyed.
        QObject::disconnect(action, nullptr, &editor, nullptr);
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        const auto act = guard(entry->second.first);
        QObject::connect(action, &QAction::triggered, &editor, [act] { act(); });
        const bool readOnly = line_ != nullptr && line_->isReadOnly();
        action->setEnabled(entry->second.second && !readOnly);
    }
}

bool TextInput::wheelTurned(double notches)
{
    if (box_ == nullptr)
        return false;
    QScrollBar& lines = *box_->verticalScrollBar();
    const int step = notches > 0 ? -1 : 1;
    const int before = lines.value();
    lines.setValue(before + step);
    if (lines.value() != before)
        return true;
    // At an end of the part, the part moves on, if the text does.
    if ((step > 0 ? tail_ : head_).isEmpty())
        return false;
    // The bar already stands at its end and gives no signal, so the part is moved from here. The
    // same line is then brought to the top again, and the bar can take the step.
    followView();
    lines.setValue(lines.value() + step);
    return true;
}

void TextInput::beginEditing()
{
    if (proxy_ == nullptr)
        createEditor();
    show();
    // The window, the proxy in the scene and the editor in the proxy each need the focus for keys
    // to reach the editor.
    stage().window().setFocus();
    proxy_->setFocus();
    proxy_->widget()->setFocus();
    QGuiApplication::inputMethod()->show();
    notify(options_.onBegan);
}

void TextInput::endEditing()
{
    // A syllable that is still being composed belongs to the text.
    QGuiApplication::inputMethod()->commit();
    QGuiApplication::inputMethod()->hide();
    proxy_->clearFocus();
    notify(options_.onEnded);
}

} // namespace tallyra
