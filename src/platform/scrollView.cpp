/*
 * Scrolls a group of content inside a clipped frame. The scroller holds the position, and each
 * move it reports is copied to the content with its sign turned. A touch is first followed as a
 * possible tap, and once it is dragged it moves the scroller or, at the limit of a view that does
 * not bounce, goes to the limit callback.
 */
#include "platform/scrollView.h"

#include "platform/stage.h"

#include <cmath>

namespace tallyra {

ScrollView::ScrollView(Node& parent, Options options)
    : Node(parent, {.id = options.id,
                    .at = options.frame.topLeft(),
                    .size = options.frame.size(),
                    .clips = true}),
      options_(std::move(options)), content_(addGroup()),
      scroller_(clock(), {.friction = options_.friction,
                          .bounces = options_.bounces,
                          .onMove = guard([this] { moveContent(); })})
{
    setContentHeight(options_.contentHeight);
    onTouch([this](const Touch& touch) { touched(touch); });
}

void ScrollView::setContentHeight(double contentHeight)
{
    // Content of 900 in a frame of 500 can scroll by 400.
    scroller_.setRange(contentHeight - height());
}

void ScrollView::scrollToPosition(double position, Millis time)
{
    scroller_.scrollTo(-position, time);
}

void ScrollView::settle()
{
    scroller_.scrollTo(scroller_.restingOffset(), 200ms);
}

void ScrollView::takeOverTouch()
{
    stage().touches().handOver(*this);
}

bool ScrollView::wheelTurned(double notches)
{
    constexpr double distancePerNotch = 64;
    return scroller_.nudge(-notches * distancePerNotch);
}

void ScrollView::pressChanged(const Touch& touch)
{
    if (touch.phase == Touch::Phase::ended)
        notify(options_.onTap);
}

void ScrollView::moveContent()
{
    // Whole points keep lines and texts from shimmering.
    content_.setY(std::round(contentPosition()));
    scrolled();
}

void ScrollView::touched(const Touch& touch)
{
    using enum Touch::Phase;
    if (touch.phase == began) {
        // A touch that catches a moving list only stops it.
        mayBeTap_ = !touch.dragged && !scroller_.isGliding();
        notify(options_.onPress);
        lastFinger_ = touch.position.y();
        scroller_.grab(lastFinger_);
    } else if (touch.phase != moved && !locked_) {
        scroller_.letGo();
    }

    if (mayBeTap_) {
        // A drag reaches pressChanged() as a cancelled press, on a copy so that the scrolling
        // below still sees the real phase. The flag then drops, so the press hears nothing more of
        // this touch.
        Touch press = touch;
        if (touch.dragged)
            press.phase = cancelled;
        mayBeTap_ = press.phase == began || press.phase == moved;
        pressChanged(press);
    }
    if (touch.phase == moved && touch.dragged && !locked_)
        follow(touch);
}

void ScrollView::follow(const Touch& touch)
{
    const double finger = touch.position.y();
    // Takes the way since the last event, not since the start: from 100 to 92 is -8. A reversal is
    // thus noticed at once.
    const double way = finger - std::exchange(lastFinger_, finger);
    // A finger that has not moved is never reported as pulling against the limit.
    if (way != 0 && !options_.bounces && options_.onLimit && !scroller_.canFollow(way))
        notify(options_.onLimit, touch);
    else
        scroller_.drag(finger);
}

} // namespace tallyra
