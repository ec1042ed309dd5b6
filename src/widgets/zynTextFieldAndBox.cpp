#include "widgets/zynTextFieldAndBox.h"

#include "platform/scrollView.h"
#include "platform/stage.h"

#include <QTextBoundaryFinder>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

/// Above a box's first line and below its last.
constexpr double boxMargin = 10;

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
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
}

/// What of a long text can show on one line of this width: a field does not lay out the rest.
QString head(const QString& text, double width, double fontSize)
{
    const auto length = qsizetype(width / (Text::narrowestGlyph * fontSize)) + 2;
    return text.size() <= length ? text : text.left(length);
}

/// The paragraphs of a box. A long text is laid out only as far as it can be seen, and further as
/// the view is scrolled towards the end of what has been laid out.
class Paragraphs final : public ScrollView {
public:
    struct Options {
        ScrollView::Options view;
        Text::Options text;
    };

    Paragraphs(Node& parent, Options options)
        : ScrollView(parent, std::move(options.view)), text_(std::move(options.text)),
          shownHeight_(screensAhead * height())
    {
        layOut();
    }

protected:
    void scrolled() override
    {
        if (shown_->isCut() && height() - contentPosition() > shown_->height() - height()) {
            shownHeight_ *= 2;
            layOut();
        }
    }

private:
    static constexpr double screensAhead = 4;

    void layOut()
    {
        text_.maxHeight = shownHeight_;
        content().removeChildren();
        shown_ = &content().add<Text>(text_);
        setContentHeight(shown_->height() + 2 * boxMargin);
    }

    Text::Options text_;
    double shownHeight_;
    Text* shown_ = nullptr;
};

TextEntry::Options withBoxDefaults(TextEntry::Options options)
{
    options.anchorY = 0.5;
    options.fontSize = options.fontSize.value_or(18);
    return options;
}

} // namespace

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
    // Far wider than the field, which shows only its start.
    constexpr double widestLabel = 4000;
    Text::Options label = styled(onOneLine(head(text, widestLabel, fontSize())));
    label.at = {padding, height() / 2};
    label.anchor = anchor::left;
    if (text.isEmpty() || options_.endRoom > 0)
        label.maxWidth = width() - 2 * padding - options_.endRoom;
    display().removeChildren();
    display().add<Text>(label);
}

QString ZynTextField::fitted(const QString& text) const
{
    constexpr qsizetype bytesNeverCut = 6;
    const QString dots = u"..."_s;
    const auto widthOf = [this](const QString& part) {
        return Text::measure(styled(onOneLine(head(part, width(), fontSize())))).width();
    };
    const double fieldRoom = width() - options_.endRoom;
    if ((text.size() <= bytesNeverCut && text.toUtf8().size() <= bytesNeverCut)
        || widthOf(text) + widthOf(dots) < fieldRoom)
        return text;

    const double room = fieldRoom - 2 * padding - widthOf(dots);
    const std::vector<qsizetype> points = cuttingPoints(head(text, room, fontSize()));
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
        addText(options_.onTapListener(options_.place));
    input().takeFocus();
}

void ZynTextBox::showText(const QString& text)
{
    Text::Options shown = styled(text);
    shown.at = {padding, boxMargin};
    shown.anchor = anchor::topLeft;
    shown.wrapWidth = width() - 2 * padding;
    shown.minScale = 1;
    display().removeChildren();
    display().add<Paragraphs>({.view = {.frame = display().bounds(),
                                        .friction = 0.8,
                                        .bounces = false,
                                        .onTap = [this] { tapped(); },
                                        .onLimit = options_.onMove},
                               .text = std::move(shown)});
}

} // namespace tallyra
