#include "widgets/textEntry.h"

#include "platform/shapes.h"
#include "platform/stage.h"
#include "widgets/zyn9SliceImage.h"

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr double placeHolderAlpha = 0.4;
constexpr double lowestShadowedHeight = 30;

/// The nine frames of a shadow sheet, in reading order.
SpriteSheet shadowSheet(int shadow, QSizeF inputSize)
{
    constexpr QSizeF whole(480, 120);
    const double corner = std::min(inputSize.width(), inputSize.height()) < 60 ? 15 : 30;
    const auto cut = [corner](double length) {
        return std::vector<std::pair<double, double>>{
            {0, corner}, {corner, length - 2 * corner}, {length - corner, corner}};
    };

    SpriteSheet sheet{.file =
                          u"_shadows/shadows%1.png"_s.arg(shadow >= 1 && shadow <= 4 ? shadow : 5)};
    for (const auto& [y, height] : cut(whole.height())) {
        for (const auto& [x, width] : cut(whole.width()))
            sheet.frames.emplace_back(x, y, width, height);
    }
    return sheet;
}

} // namespace

TextEntry::TextEntry(Node& parent, Options options)
    : Node(parent, {.id = options.id,
                    .at = {options.x, options.y},
                    .size = {options.width.value_or(parent.stage().width()), options.height},
                    .anchor = {options.anchorX, options.anchorY}}),
      options_(std::move(options)), background_(addGroup()),
      display_(add<Node>({.at = bounds().topLeft(), .size = size(), .clips = true}))
{
    drawBackground();
}

double TextEntry::fontSize() const
{
    return options_.fontSize.value_or(TextInput::ownFontSize);
}

bool TextEntry::setText(const QString& text)
{
    if (text.isEmpty())
        return false;
    input_->setText(text);
    showFittedText();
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
                              .fontSize = fontSize(),
                              .color = options_.textColor,
                              .keyboard = options_.inputType,
                              .dialableOnly = options_.dialableOnly,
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
            .fontSize = fontSize(),
            .color = text.isEmpty() ? color.withAlpha(placeHolderAlpha * color.a) : color};
}

void TextEntry::editingBegan()
{
    display_.hide();
    input_->setCursorPosition(input_->length());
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

} // namespace tallyra
