#include "platform/textInput.h"

#include "platform/stage.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QValidator>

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
    static bool isDialable(QChar character)
    {
        return (character >= u'0' && character <= u'9') || QStringView(u"+*# ").contains(character);
    }

    bool dialableOnly_;
};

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
    QWidget* editor = nullptr;
    if (options_.multiLine) {
        editor = box_ = new QPlainTextEdit;
        box_->setFrameShape(QFrame::NoFrame);
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->document()->setDocumentMargin(0);
        box_->viewport()->setAutoFillBackground(false);
        QObject::connect(box_, &QPlainTextEdit::textChanged, [edited] { edited(); });
    } else {
        editor = line_ = new QLineEdit;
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

    fillEditor(options_.text);
    proxy_ = new QGraphicsProxyWidget(this);
    proxy_->setWidget(editor);
}

qsizetype TextInput::editedLength(const QString& text) const
{
    qsizetype length = std::min(text.size(), options_.multiLine ? editableLength : lineLength);
    if (options_.multiLine) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.constData(), length);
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

void TextInput::fillEditor(const QString& text)
{
    const qsizetype length = editedLength(text);
    tail_ = text.mid(length);
    if (line_ != nullptr) {
        line_->setText(text.left(length));
    } else {
        const QSignalBlocker quiet(box_);
        box_->setPlainText(text.left(length));
        box_->moveCursor(QTextCursor::End);
    }
}

QString TextInput::text() const
{
    if (line_ != nullptr)
        return line_->text() + tail_;
    if (box_ == nullptr)
        return options_.text;
    // Not `toPlainText`, which turns no-break spaces into ordinary ones.
    QString typed = box_->document()->toRawText();
    return typed.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n')
           + tail_;
}

void TextInput::setText(const QString& text)
{
    options_.text = text;
    if (proxy_ != nullptr)
        fillEditor(text);
}

void TextInput::setCursorPosition(int position)
{
    if (line_ != nullptr) {
        line_->setCursorPosition(std::min(position, int(line_->text().size())));
    } else if (box_ != nullptr) {
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(std::min(position, box_->document()->characterCount() - 1));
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
