/*
 * Builds a button from an image, a label or both, and turns touches into a pressed look and one
 * action. The image comes first, because its size becomes the button's, and the label is then
 * fitted or placed within that. Every change of look goes through setPressed(), which keeps image,
 * label and plate in step with pressed_.
 */
#include "platform/button.h"

#include "platform/stage.h"

#include <QPainter>

namespace tallyra {
namespace {

constexpr double labelPadding = 16;
constexpr double platedHeight = 40;
constexpr double platedMinWidth = 120;

} // namespace

// The base reads options before options_ takes them over by move. hasPlate_ is worked out from
// options_, which must stay declared ahead of it.
Button::Button(Node& parent, Options options)
    : Node(parent, {.id = options.id,
                    .at = options.at,
                    .size = options.size.value_or(QSizeF(0, 0)),
                    .anchor = options.anchor}),
      options_(std::move(options)), hasPlate_(!options_.textOnly && options_.defaultFile.isEmpty()
                                              && stage().theme() == ControlTheme::android)
{
    if (!options_.defaultFile.isEmpty()) {
        image_ = &add<Image>({.file = options_.defaultFile,
                              .size = options_.size,
                              .anchor = options_.anchor,
                              .tint = options_.tint});
        setSize(image_->size());
    }
    if (!options_.overFile.isEmpty())
        stage().images().expect(options_.overFile);
    if (!options_.label.isEmpty())
        addLabel();
    onTouch([this](const Touch& touch) { touched(touch); });
}

void Button::addLabel()
{
    const double padding = hasPlate_ ? labelPadding : 0;
    // A plated button fitted within 200 leaves its label 200 - 32 = 168, while one of fixed width
    // 120 leaves 120 - 8 = 112. With neither a size nor a maxWidth the label has no limit.
    std::optional<double> room = options_.size ? width() : options_.maxWidth;
    if (room)
        *room -= options_.size ? padding / 2 : 2 * padding;

    label_ = &add<Text>({.text = options_.label,
                         .font = options_.font,
                         .fontSize = options_.fontSize,
                         .color = labelColor(),
                         .maxWidth = room,
                         .embossed = options_.embossed});
    // A size with either side at zero is fitted on both. A plated label 60 wide needs 92 and gets
    // the minimum of 120; one 100 wide gets 132. The minimum height holds without a plate too.
    if (size().isEmpty()) {
        setSize({std::max(label_->width() + 2 * padding, hasPlate_ ? platedMinWidth : 0),
                 std::max(label_->height() + padding, platedHeight)});
    }

    // A label 40 wide on a plate of 120 has (120 - 40) / 2 - 16 = 24 to spare, so aligning it left
    // puts its edge 16 from the button's.
    const double spare = (width() - label_->width()) / 2 - padding;
    const double shift = options_.labelAlign == Align::left    ? -spare
                         : options_.labelAlign == Align::right ? spare
                                                               : 0;
    label_->setPos(bounds().center() + QPointF(shift, 0));
}

void Button::setFiles(const QString& defaultFile, const QString& overFile)
{
    options_.defaultFile = defaultFile;
    options_.overFile = overFile;
    // Applies the new files at once in the present state, even in mid-press. A button made without
    // an image does not gain one here.
    setPressed(pressed_);
}

void Button::touched(const Touch& touch)
{
    using enum Touch::Phase;
    if (touch.phase == moved && touch.dragged && passTouchToScroller())
        return;

    // The position counts only once the touch is a drag, and a drag that comes back onto the
    // button presses it again.
    const bool onButton = isEnabled() && (!touch.dragged || covers(touch.position));
    setPressed(onButton && (touch.phase == began || touch.phase == moved));
    // Comes last, since the action may remove the button, as an alert's answer does.
    if (onButton && touch.phase == ended)
        notify(options_.onRelease);
}

Color Button::labelColor() const
{
    return options_.labelColor.value_or(hasPlate_ ? colors::white : colors::active);
}

void Button::setPressed(bool pressed)
{
    pressed_ = pressed;
    if (image_ != nullptr) {
        // An over file equal to the default would show no change, so it counts as none and the
        // image is dimmed.
        const bool hasOverFile =
            !options_.overFile.isEmpty() && options_.overFile != options_.defaultFile;
        image_->setFile(pressed && hasOverFile ? options_.overFile : options_.defaultFile);
        image_->setOpacity(pressed && !hasOverFile ? 0.6 : 1);
    }
    if (label_ != nullptr) {
        const Color resting = labelColor();
        const Color over = options_.overLabelColor.value_or(resting.withAlpha(hasPlate_ ? 1 : 0.4));
        label_->setColor(pressed ? over : resting);
    }
    update();
}

void Button::draw(QPainter& painter)
{
    if (!hasPlate_)
        return;
    constexpr double radius = 6;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A factor of 100 leaves the colour as it is; 140 darkens it for the press.
    painter.setBrush(colors::active.toQColor().darker(pressed_ ? 140 : 100));
    painter.drawRoundedRect(bounds(), radius, radius);
}

} // namespace tallyra
