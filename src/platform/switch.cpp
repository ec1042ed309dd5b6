/*
 * Shows an on/off state as a sliding switch or a check box and flips it on a tap. The state in the
 * options changes at once and decides the colours, while the knob's place is kept apart so that it
 * can slide after it. Both setOn and flip go through the same state change, but only flip animates
 * and calls onChange. The theme is taken from the stage once, at construction, so a later change
 * there does not reach an existing switch.
 */
#include "platform/switch.h"

#include "platform/stage.h"

#include <QPainter>

#include <array>

namespace tallyra {

Switch::Switch(Node& parent, Options options)
    : Node(parent, {.id = options.id,
                    .at = options.at,
                    .size = options.style == Style::onOff ? QSizeF(52, 32) : square(32),
                    .anchor = options.anchor}),
      options_(std::move(options)), theme_(stage().theme()), knob_(options_.on ? 1 : 0)
{
    onTap([this] { flip(); });
}

void Switch::setOn(bool on)
{
    // A slide still running would go on moving the knob away from the place set below.
    sliding_.cancel();
    options_.on = on;
    knob_ = on ? 1 : 0;
    update();
}

void Switch::flip()
{
    // Taken before setOn, which puts the knob at its end. A tap at 0.4 on the way to on thus
    // slides back from 0.4 to 0.
    const double from = knob_;
    setOn(!isOn());
    if (options_.animated && options_.style == Style::onOff) {
        // Puts the knob back where it was and keeps the end that setOn chose as the target.
        const double to = std::exchange(knob_, from);
        const auto moveKnob = [this](double knob) {
            knob_ = knob;
            update();
        };
        sliding_ = clock().animate(*this, {.from = from,
                                           .to = to,
                                           .time = 150ms,
                                           .easing = QEasingCurve::OutQuad,
                                           .onStep = moveKnob});
    }
    // Runs while the knob may still be sliding, but isOn already gives the new state.
    notify(options_.onChange, *this);
}

void Switch::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, both styles draw in coordinates that start at 0 in the top left corner,
    // whatever the anchor.
    painter.translate(bounds().topLeft());
    if (options_.style == Style::onOff)
        drawSwitch(painter);
    else
        drawCheckBox(painter);
}

void Switch::drawSwitch(QPainter& painter) const
{
    const bool ios = theme_ == ControlTheme::ios;
    const Color on = ios ? Color(0.2, 0.78, 0.35) : colors::active;
    const Color off(0.62, 0.62, 0.64);
    // The ios track encloses its knob of radius 13 with 2 points to spare, while the other is 16
    // high and its knob of radius 12 stands out by 4 above and below.
    const QRectF track = ios ? QRectF(1, 1, 50, 30) : QRectF(6, 8, 40, 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush((isOn() ? on.withAlpha(ios ? 1 : 0.5) : off).toQColor());
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const double radius = ios ? 13 : 12;
    painter.setPen(colors::black.withAlpha(0.2).toQColor());
    painter.setBrush((isOn() && !ios ? on : colors::white).toQColor());
    // The centre runs from 16 to 36, which is 16 from either side of the 52 points.
    painter.drawEllipse(QPointF(16 + 20 * knob_, 16), radius, radius);
}

void Switch::drawCheckBox(QPainter& painter) const
{
    // Half of the box's side of 22, so 11 makes it a circle.
    const double radius = theme_ == ControlTheme::ios ? 11 : 3;
    painter.setPen(QPen((isOn() ? colors::active : Color(0.56, 0.56, 0.58)).toQColor(), 2));
    painter.setBrush((isOn() ? colors::active : colors::clear).toQColor());
    painter.drawRoundedRect(QRectF(5, 5, 22, 22), radius, radius);
    if (isOn()) {
        constexpr std::array<QPointF, 3> tick{{{10, 16.5}, {14.5, 21}, {22.5, 11.5}}};
        painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(tick.data(), int(tick.size()));
    }
}

} // namespace tallyra
