#include "widgets/panel.h"

#include "platform/stage.h"

#include <cmath>

namespace tallyra {

Panel::Panel(Node& parent, Options options)
    : Node(parent, {.anchor = anchor::center, .clips = true}), options_(std::move(options))
{
    place();
    stage().onResize(*this, [this] { place(); });
}

void Panel::slide(State to)
{
    const bool in = to == State::shown;
    const auto showShare = [this](double share) {
        shownShare_ = share;
        place();
    };
    sliding_.cancel();
    sliding_ = clock().animate(*this, {.from = shownShare_,
                                       .to = in ? 1.0 : 0.0,
                                       .time = options_.speed,
                                       .easing = in ? options_.inEasing : options_.outEasing,
                                       .onStep = showShare});
    if (options_.onComplete) {
        completeState_ = to;
        clock().after(*this, options_.speed, [this] { notify(options_.onComplete, *this); });
    }
}

void Panel::setHeight(double height)
{
    options_.height = height;
    place();
}

void Panel::place()
{
    using enum Location;
    const QRectF screen = stage().area();
    const bool level = options_.location == top || options_.location == bottom;
    setSize({options_.width.value_or(screen.width() * (level ? 1 : 0.33)),
             options_.height.value_or(screen.height() * (level ? 0.33 : 1))});

    // How far the centre lies inside the panel's edge of the screen.
    const double depth = level ? height() : width();
    const double inside = std::round(depth * shownShare_) - depth / 2;
    if (level)
        setPos(screen.center().x(), options_.location == top ? inside : screen.bottom() - inside);
    else
        setPos(options_.location == left ? inside : screen.right() - inside, screen.center().y());
}

} // namespace tallyra
