#include "widgets/zynTextFieldAndBox.h"

#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/stage.h"
#include "widgets/zyn9SliceImage.h"

#include <QTextBoundaryFinder>

namespace tallyra {
namespace {

constexpr double placeHolderAlpha = 0.4;
constexpr double lowestShadowedHeight = 30;
/// Above a box's first line and below its last.
constexpr double boxMargin = 10;

/// The nine frames of a shadow sheet, in reading order.
SpriteSheet shadowSheet(int shadow, QSizeF inputSize)
{
    constexpr QSizeF whole(480, 120);
    const double corner = std::min(inputSize.width(), inputSize.height()) < 60 ? 15 : 30;
    const auto cut = [corner](double length) {
        return std::vector<std::pair<double, double>>{
            {0, corner}, {corner, length - 2 * corner}, {length - corner, corner}};
    };

    SpriteSheet sheet{
        .file = u"_shadows/shadows%1.png"_qs.arg(shadow >= 1 && shadow <= 4 ? shadow : 5)};
    for (const auto& [y, height] : cut(whole.height())) {
        for (const auto& [x, width] : cut(whole.width()))
            sheet.frames.emplace_back(x, y, width, height);
    }
    return sheet;
}

/// The lengths at which a text can be cut short without splitting a character, from the least.
std::vector<qsizetype> cuttingPoints(const QString& text)
{
    std::vector<qsizetype> points;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    while (characters.toNextBoundary() > 0 && characters.position() < text.size())
        points.push_back(characters.position());
    return points;
}

QString onOneLine(QString text)
{
    return text.replace("\r\n", " ").replace('\n', ' ');
}

TextEntry::Options withBoxDefaults(TextEntry::Options options)
{
    options.anchorY = 0.5;
    options.fontSize = options.fontSize.value_or(18);
    return options;
}

} // namespace

TextEntry::TextEntry(Node& parent, Options options)
    : Node(parent, {.id = options.myId,
                    .at = {options.x, options.y},
                    .size = {options.width.value_or(parent.stage().width()), options.height},
                    .anchor = {options.anchorX, options.anchorY}}),
      options_(std::move(options)), background_(addGroup()),
      display_(add<Node>({.at = bounds().topLeft(), .size = size(), .clips = true}))
{
    options_.fontSize = options_.fontSize.value_or(TextInput::ownFontSize);
    drawBackground();
}

bool TextEntry::setText(const QString& text)
{
    if (text.isEmpty())
        return false;
    input_->setText(text);
    showText(text);
    return true;
}

bool TextEntry::addText(const QString& text)
{
    return !text.isEmpty() && setText(getText() + text);
}

void TextEntry::clear()
{
    input_->setText({});
    showText({});
}

void TextEntry::drawBackground()
{
    background_.removeChildren();
    if (options_.shadow == 0 || height() < lowestShadowedHeight) {
        background_.add<Rect>({.frame = bounds(),
                               .color = options_.backGroundColor,
                               .radius = options_.roundSize,
                               .strokeWidth = options_.strokeWidth,
                               .strokeColor = options_.strokeColor});
        return;
    }
    zynNew9SliceImage(background_, {.sheet = shadowSheet(options_.shadow, size()),
                                    .topLeftFrame = 1,
                                    .topMiddleFrame = 2,
                                    .topRightFrame = 3,
                                    .middleLeftFrame = 4,
                                    .middleFrame = 5,
                                    .middleRightFrame = 6,
                                    .bottomLeftFrame = 7,
                                    .bottomMiddleFrame = 8,
                                    .bottomRightFrame = 9,
                                    .offSetX = bounds().left(),
                                    .offSetY = bounds().top(),
                                    .width = width(),
                                    .height = height()})
        ->setFillColor(options_.backGroundColor);
}

void TextEntry::addInput(const QRectF& frame, bool multiLine)
{
    input_ = &add<TextInput>({.frame = frame,
                              .multiLine = multiLine,
                              .text = options_.text,
                              .font = options_.font,
                              .fontSize = *options_.fontSize,
                              .color = options_.textColor,
                              .keyboard = options_.inputType,
                              .onBegan = [this] { editingBegan(); },
                              .onEditing = [this] { replaceAutoTexts(); },
                              .onSubmitted = [this] { submitted(); },
                              .onEnded = [this] { editingEnded(); }});
    input_->hide();
}

Text::Options TextEntry::styled(const QString& text) const
{
    const Color color = options_.textColor;
    return {.text = text.isEmpty() ? options_.placeHolder : text,
            .font = options_.font,
            .fontSize = *options_.fontSize,
            .color = text.isEmpty() ? color.withAlpha(placeHolderAlpha * color.a) : color};
}

void TextEntry::editingBegan()
{
    display_.hide();
    input_->setCursorPosition(int(getText().size()));
    notify(options_.onSelect, options_.y, options_.height);
}

void TextEntry::replaceAutoTexts()
{
    if (options_.autoMark.isEmpty())
        return;
    QString text = getText();
    for (const auto& [key, replacement] : options_.tablaAutoTexto)
        text.replace(options_.autoMark + key, replacement);
    // Writing it back moves the cursor, so not without need.
    if (text != getText())
        input_->setText(text);
}

void TextEntry::submitted()
{
    if (options_.hideKeyboard == 0)
        stage().releaseKeyboardFocus();
}

void TextEntry::editingEnded()
{
    input_->hide();
    showFittedText();
    display_.show();
    notify(options_.onExit, options_.y);
}

ZynTextField::ZynTextField(Node& parent, Options options) : TextEntry(parent, std::move(options))
{
    addInput(bounds().adjusted(padding, 0, -padding, 0), false);
    showFittedText();
    if (options_.isNotEditable)
        return;
    // Not `onTap`, which would pass drags on to the form.
    onTouch([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended && !touch.dragged)
            input().takeFocus();
    });
}

bool ZynTextField::setEditable(std::optional<Color> color)
{
    if (!options_.isNotEditable)
        return false;
    changeKind(color);
    onTap([this] { input().takeFocus(); });
    return true;
}

bool ZynTextField::setNotEditable(std::optional<Color> color)
{
    if (options_.isNotEditable)
        return false;
    changeKind(color);
    removeAllListeners();
    showFittedText();
    if (stage().keyboardFocus() == &input())
        stage().releaseKeyboardFocus();
    return true;
}

void ZynTextField::changeKind(std::optional<Color> color)
{
    options_.isNotEditable = !options_.isNotEditable;
    options_.backGroundColor = color.value_or(options_.backGroundColor);
    drawBackground();
}

void ZynTextField::showText(const QString& text)
{
    Text::Options label = styled(onOneLine(text));
    label.at = {padding, height() / 2};
    label.anchor = anchor::left;
    if (text.isEmpty())
        label.maxWidth = width() - 2 * padding;
    display().removeChildren();
    display().add<Text>(label);
}

QString ZynTextField::fitted(const QString& text) const
{
    constexpr qsizetype bytesNeverCut = 6;
    const QString dots = u"..."_qs;
    const auto widthOf = [this](const QString& part) {
        return Text::measure(styled(onOneLine(part))).width();
    };
    if (text.toUtf8().size() <= bytesNeverCut || widthOf(text) + widthOf(dots) < width())
        return text;

    const double room = width() - 2 * padding - widthOf(dots);
    const std::vector<qsizetype> points = cuttingPoints(text);
    const auto tooWide = std::ranges::partition_point(
        points, [&](qsizetype length) { return widthOf(text.left(length)) < room; });
    const QString prefix = text.left(tooWide == points.begin() ? 0 : *std::prev(tooWide));
    return prefix.toUtf8().size() > 1 ? prefix + dots : text;
}

ZynTextBox::ZynTextBox(Node& parent, Options options)
    : TextEntry(parent, withBoxDefaults(std::move(options)))
{
    QRectF editor = bounds();
    editor.setHeight(
        std::min(options_.maxEditableHeight.value_or(0.3 * stage().height()), height()));
    addInput(editor.adjusted(padding, boxMargin, -padding, 0), true);
    showFittedText();
    // A touch beside the system's input must not end the edit.
    swallowTouches();
}

void ZynTextBox::tapped()
{
    if (options_.isNotEditable)
        return;
    if (options_.onTapListener)
        addText(options_.onTapListener(options_.id));
    input().takeFocus();
}

void ZynTextBox::showText(const QString& text)
{
    display().removeChildren();
    auto& paragraphs = display().add<ScrollView>({.frame = display().bounds(),
                                                  .friction = 0.8,
                                                  .bounces = false,
                                                  .onTap = [this] { tapped(); },
                                                  .onLimit = options_.onMove});
    Text::Options shown = styled(text);
    shown.at = {padding, boxMargin};
    shown.anchor = anchor::topLeft;
    shown.wrapWidth = width() - 2 * padding;
    paragraphs.setContentHeight(paragraphs.content().add<Text>(shown).height() + 2 * boxMargin);
}

} // namespace tallyra
