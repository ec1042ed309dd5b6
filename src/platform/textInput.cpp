#include "platform/textInput.h"

#include "platform/stage.h"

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
#include <QTextBoundaryFinder>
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

    State validate(QString& input, int& position) const override
    {
        if (!dialableOnly_ && !breaksLine(input))
            return Acceptable;
        QString kept;
        kept.reserve(input.size());
        int cursor = position;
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

/// Offers each paste to `takesPaste` first, which may take it in its own way.
class LineEditor final : public QLineEdit {
public:
    std::function<bool(const QString&)> takesPaste;

    void pasteFromMenu()
    {
        if (!takesPaste(QGuiApplication::clipboard()->text()))
            paste();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste) && !isReadOnly()
            && takesPaste(QGuiApplication::clipboard()->text()))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }

    /// Where the system has a selection of its own, the middle button pastes it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QClipboard& clipboard = *QGuiApplication::clipboard();
        if (event->button() == Qt::MiddleButton && clipboard.supportsSelection() && !isReadOnly()) {
            deselect();
            if (takesPaste(clipboard.text(QClipboard::Selection))) {
                event->accept();
                return;
            }
        }
        QLineEdit::mouseReleaseEvent(event);
    }
};

/// Offers each paste and each drop of text to `takesPaste` first.
class BoxEditor final : public QPlainTextEdit {
public:
    std::function<bool(const QString&)> takesPaste;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText() || !takesPaste(source->text()))
            QPlainTextEdit::insertFromMimeData(source);
    }
};

/// Has the menu's paste offered to the editor's `takesPaste` first.
void offerPastes(QMenu& menu, LineEditor& editor)
{
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0).remove(u'&') != u"Paste"_s)
            continue;
        QObject::disconnect(action, nullptr, &editor, nullptr);
        QObject::connect(action, &QAction::triggered, &editor, &LineEditor::pasteFromMenu);
    }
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
    delete proxy_;
}

void TextInput::createEditor()
{
    const auto edited = guard([this] { notify(options_.onEditing); });
    const auto takesPaste = [this](const QString& pasted) { return tookLongPaste(pasted); };
    QWidget* editor = nullptr;
    if (options_.multiLine) {
        auto* box = new BoxEditor;
        box->takesPaste = takesPaste;
        editor = box_ = box;
        box_->setFrameShape(QFrame::NoFrame);
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->document()->setDocumentMargin(0);
        box_->viewport()->setAutoFillBackground(false);
        QObject::connect(box_, &QPlainTextEdit::textChanged, [edited] { edited(); });
    } else {
        auto* line = new LineEditor;
        line->takesPaste = takesPaste;
        editor = line_ = line;
        line_->setMaxLength(std::numeric_limits<int>::max());
        line_->setValidator(new OneLine(options_.dialableOnly, line_));
        line_->setFrame(false);
        // Takes back the editor's own margin, so that its text starts at the frame's edge.
        line_->setTextMargins(-2, 0, -2, 0);
        const auto submitted = guard([this] { notify(options_.onSubmitted); });
        QObject::connect(line_, &QLineEdit::textEdited, [edited] { edited(); });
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

    fillEditor(options_.text, 0);
    proxy_ = new QGraphicsProxyWidget(this);
    proxy_->setWidget(editor);
}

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
    // From the start, as a given text, when that reaches the cursor; else from before it, less far
    // when a run without a break would end the part before the cursor. From half a line before
    // it, no such run can.
    qsizetype start = 0;
    for (const qsizetype before : {cursor, most / 2, lineLength / 2}) {
        start = std::max<qsizetype>(cursor - before, 0);
        if (start > 0 && text.at(start).isLowSurrogate())
            --start;
        if (start + editedLength(QStringView(text).mid(start)) >= cursor)
            break;
    }
    return start;
}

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
    if (line_ != nullptr) {
        line_->setText(part);
    } else {
        const QSignalBlocker quiet(box_);
        box_->setPlainText(part);
        box_->moveCursor(QTextCursor::End);
    }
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
    return head_ + held() + tail_;
}

bool TextInput::tookLongPaste(QString pasted)
{
    qsizetype from = 0;
    qsizetype to = 0;
    if (line_ != nullptr) {
        int cursor = 0;
        line_->validator()->validate(pasted, cursor);
        from = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
        to = from + line_->selectionLength();
    } else {
        pasted = withPlainBreaks(std::move(pasted));
        const QTextCursor cursor = box_->textCursor();
        from = cursor.selectionStart();
        to = cursor.selectionEnd();
    }
    const QString before = held();
    const qsizetype length = before.size() - (to - from) + pasted.size();
    const auto after = [&] { return before.left(from) + pasted + before.mid(to); };
    if (length <= lineLength
        || (options_.multiLine && length <= editableLength && editedLength(after()) == length))
        return false;

    QString whole;
    whole.reserve(head_.size() + length + tail_.size());
    whole.append(head_).append(QStringView(before).left(from)).append(pasted);
    whole.append(QStringView(before).mid(to)).append(tail_);
    const qsizetype cursor = head_.size() + from + pasted.size();
    const qsizetype start = editedStart(whole, cursor);
    fillEditor(std::move(whole), start);
    setCursorPosition(cursor);
    if (box_ != nullptr)
        box_->ensureCursorVisible();
    notify(options_.onEditing);
    return true;
}

void TextInput::setText(const QString& text)
{
    options_.text = text;
    if (proxy_ != nullptr)
        fillEditor(text, 0);
}

void TextInput::setCursorPosition(qsizetype position)
{
    const auto inPart = [&](qsizetype heldLength) {
        return int(std::clamp(position - head_.size(), qsizetype(0), heldLength));
    };
    if (line_ != nullptr) {
        line_->setCursorPosition(inPart(line_->text().size()));
    } else if (box_ != nullptr) {
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(inPart(box_->document()->characterCount() - 1));
        box_->setTextCursor(cursor);
    }
}

void TextInput::takeFocus()
{
    stage().setKeyboardFocus(this);
}

void TextInput::showEditMenu(QPoint screenPosition)
{
    QMenu* menu =
        line_ != nullptr ? line_->createStandardContextMenu() : box_->createStandardContextMenu();
    if (line_ != nullptr)
        offerPastes(*menu, static_cast<LineEditor&>(*line_));
    translate(*menu, stage().editMenu());
    menu->setParent(&stage().window(), Qt::Popup);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPosition);
}

bool TextInput::wheelTurned(double notches)
{
    if (box_ == nullptr)
        return false;
    QScrollBar& lines = *box_->verticalScrollBar();
    const int before = lines.value();
    lines.setValue(before + (notches > 0 ? -1 : 1));
    return lines.value() != before;
}

void TextInput::beginEditing()
{
    if (proxy_ == nullptr)
        createEditor();
    show();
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
