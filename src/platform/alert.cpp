/*
 * Puts a dimming sheet and a centred card of texts and buttons on the stage's alert layer. The
 * options are the lasting state: the nodes are built from them at the start and built anew at each
 * resize. A released button and a key both end in answer(), which takes the alert away and passes
 * on the button's number.
 */
#include "platform/alert.h"

#include "platform/button.h"
#include "platform/scrollView.h"
#include "platform/stage.h"

#include <cmath>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr double padding = 20;
constexpr double buttonHeight = 48;

} // namespace

Alert& Alert::show(Stage& stage, const Owner& owner, Options options)
{
    // The guard ties the callback to the owner, since the alert may still stand when the owner is
    // gone. An empty callback stays empty and is not wrapped.
    if (options.onAnswer)
        options.onAnswer = owner.guard(std::move(options.onAnswer));
    stage.touches().cancel();
    stage.releaseKeyboardFocus();
    return stage.alertLayer().add<Alert>(std::move(options));
}

Alert* Alert::frontmost(const Stage& stage)
{
    const std::vector<Node*> layer = stage.alertLayer().children();
    // The walk runs backwards, so that the last alert added is found first; other nodes on the
    // layer are passed over.
    for (auto node = layer.rbegin(); node != layer.rend(); ++node) {
        if (auto* alert = dynamic_cast<Alert*>(*node))
            return alert;
    }
    return nullptr;
}

Alert::Alert(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options)), ios_(stage().theme() == ControlTheme::ios)
{
    layOut();
    stage().onResize(*this, [this] { layOut(); });
}

void Alert::keyPressed(int key)
{
    // Buttons count from 1, so the size of the list is the last one's number. With two buttons
    // Enter answers 2 and Escape 1; with the single default both answer 1.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        answer(int(options_.buttons.size()));
    else if (key == Qt::Key_Escape)
        answer(1);
}

void Alert::layOut()
{
    // Everything is rebuilt, so no pointer to a child may be kept from one layout to the next.
    removeChildren();
    add<Rect>({.frame = stage().area(), .color = colors::black.withAlpha(0.45)}).swallowTouches();

    // A stage 400 wide leaves 360, so the card takes its full 280 or 340; one 320 wide leaves 280
    // under either theme.
    const double width = std::min(stage().width() - 2 * padding, ios_ ? 280.0 : 340.0);
    Node& card = addGroup();
    // The plate is added ahead of the texts and buttons, to lie behind them, but gets its size
    // last, when the button row is placed.
    Rect& plate = card.add<Rect>({.color = colors::white, .radius = ios_ ? 14.0 : 8.0});
    auto& texts = card.add<ScrollView>({.frame = {padding, padding, 0, 0}, .bounces = false});

    // A text too long for the window scrolls, so that the buttons always show.
    const double textWidth = width - 2 * padding;
    const double textHeight = addTexts(texts.content(), textWidth);
    // On a stage 480 high the texts get at most 480 - 80 - 48 = 352. The card is then 20 + 352 +
    // 12 + 48 = 432 high, which leaves 24 above and below it.
    texts.setSize({textWidth, std::min(textHeight, stage().height() - 4 * padding - buttonHeight)});
    texts.setContentHeight(textHeight);

    const QRectF buttonRow(0, std::ceil(texts.frame().bottom()) + 12, width, buttonHeight);
    addButtons(card, buttonRow);
    plate.setSize({width, buttonRow.bottom()});
    card.setPos((stage().area().center() - plate.bounds().center()).toPoint());
}

double Alert::addTexts(Node& group, double width) const
{
    double bottom = 0;
    const auto addText = [&](const QString& text, const Font& font, double size, Color color) {
        if (text.isEmpty())
            return;
        // The gap of 10 comes only below an earlier text, so a message without a title starts at
        // the top.
        const Text& drawn = group.add<Text>({.text = text,
                                             .at = {0, bottom > 0 ? bottom + 10 : 0},
                                             .anchor = anchor::topLeft,
                                             .font = font,
                                             .fontSize = size,
                                             .color = color,
                                             .wrapWidth = width,
                                             .align = ios_ ? Align::center : Align::left});
        bottom = drawn.frame().bottom();
    };
    addText(options_.title, systemFontBold, 18, {0.1, 0.1, 0.1});
    addText(options_.message, systemFont, 15, {0.28, 0.28, 0.3});
    return bottom + 2;
}

void Alert::addButtons(Node& card, const QRectF& row)
{
    constexpr double fontSize = 16;
    const int count = int(options_.buttons.size());
    // A row of 340 with two buttons gives shares of (340 - 20) / 2 = 160, with 10 left free at
    // each end; under the iOS-style theme a row of 280 gives 140 each.
    const double share = (row.width() - (ios_ ? 0 : padding)) / count;
    const Color lineColor = colors::black.withAlpha(ios_ ? 0.15 : 0);
    card.add<Line>({.from = row.topLeft(), .to = row.topRight(), .color = lineColor});

    // From the right: equal shares under the iOS-style theme, else as wide as their labels.
    double right = row.right() - (ios_ ? 0 : padding / 2);
    // Placing starts with the last button at the right edge, while the numbers keep the order of
    // the list.
    for (int number = count; number >= 1; --number) {
        const QString& label = options_.buttons[number - 1];
        const double labelWidth =
            Text::measure({.text = label, .font = systemFontBold, .fontSize = fontSize}).width();
        const double width = ios_ ? share : std::min(std::max(labelWidth + 24, 64.0), share);
        card.add<Button>({.id = u"alertButton%1"_s.arg(number),
                          .at = {right, row.top()},
                          .size = QSizeF(width, row.height()),
                          .anchor = anchor::topRight,
                          .label = label,
                          .font = systemFontBold,
                          .fontSize = fontSize,
                          .textOnly = true,
                          .onRelease = [this, number] { answer(number); }});
        right -= width;
        if (number > 1)
            card.add<Line>({{right, row.top()}, {right, row.bottom()}, lineColor});
    }
}

void Alert::answer(int button)
{
    // The alert goes before the callback runs, so that a callback which shows another alert does
    // so after this one is dismissed.
    remove();
    notify(options_.onAnswer, button);
}

} // namespace tallyra
