/*
 * Turns a finger's positions into a scroll offset and carries the motion on after release. A touch
 * runs through grab, drag and letGo, which takes the speed from the last samples and either coasts
 * or settles on a resting place. Coasting, scrollTo and nudge share one glide, and a new glide or
 * a grab cancels the one under way. The offset changes only in moveTo, which then runs onMove.
 */
#include "platform/scroller.h"

#include <algorithm>
#include <cmath>

namespace tallyra {
namespace {

/// A flick's speed is taken over its last moments, in points a millisecond.
constexpr Millis speedWindow = 100ms;
constexpr double slowestFlick = 0.15;
constexpr double fastestFlick = 6;
constexpr double longestBounce = 48;
constexpr double stretch = 0.4;
constexpr Millis settleTime = 250ms;

} // namespace

double Scroller::restingOffset() const
{
    // A bounce aims past the end, so its target is pulled back into the range here.
    return nearestRest(isGliding() ? target_ : offset_);
}

bool Scroller::canFollow(double fingerWay) const
{
    return fingerWay > 0 ? offset_ > 0.5 : offset_ < range_ - 0.5;
}

void Scroller::grab(double finger)
{
    gliding_.cancel();
    const double inside = std::clamp(offset_, 0.0, range_);
    // Undoes the stretch of drag, so content caught beyond an end does not jump. With a range of
    // 100 and an offset of 120, the 20 beyond count as 50, and the same finger position gives 120
    // again.
    grip_ = finger + inside + (offset_ - inside) / stretch;
    samples_ = {{clock_.uptime(), finger}};
}

void Scroller::drag(double finger)
{
    samples_.push_back({clock_.uptime(), finger});
    while (samples_.back().time - samples_.front().time > speedWindow)
        samples_.pop_front();

    const double wanted = grip_ - finger;
    const double inside = std::clamp(wanted, 0.0, range_);
    moveTo(options_.bounces ? inside + (wanted - inside) * stretch : inside);
}

void Scroller::letGo()
{
    // Has to be read before the samples are cleared, as without them it is 0.
    const double velocity = speed();
    samples_.clear();
    const auto settle = [this] { glide(nearestRest(offset_), settleTime, true); };
    if (std::abs(velocity) < slowestFlick || offset_ < 0 || offset_ > range_) {
        settle();
        return;
    }

    // The sum of a speed that shrinks by the friction every sixtieth of a second: 0.972 gives
    // about 595 ms, so 1 point a millisecond carries 595 points.
    const double coasting = std::max(1000.0 / 60 / (1 - options_.friction), 200.0);
    const double wanted = offset_ + velocity * coasting;
    const double excess = options_.bounces ? wanted - std::clamp(wanted, 0.0, range_) : 0;
    // An eighth of the excess shows as bounce, up to the limit. From 900 in a range of 1000, a
    // wanted 1495 goes to 1048, and settle then brings it back to 1000.
    const double to = nearestRest(wanted) + std::clamp(excess / 8, -longestBounce, longestBounce);
    // The glide's curve starts at three times its mean speed, and that has to be the finger's.
    const Millis time(std::lround(3 * std::abs((to - offset_) / velocity)));
    glide(to, std::max(time, 100ms), true, settle);
}

void Scroller::scrollTo(double offset, Millis time)
{
    glide(offset, time, false);
}

bool Scroller::nudge(double distance)
{
    // Starting from the resting place lets quick nudges add up while a glide is still running.
    const double from = restingOffset();
    const double to = nearestRest(from + distance);
    if (to != from)
        glide(to, 150ms, false);
    return to != from;
}

double Scroller::nearestRest(double offset) const
{
    const double snapped =
        options_.snap > 0 ? std::round(offset / options_.snap) * options_.snap : offset;
    // Clamped last, so the range's end is a resting place even off the grid: with a snap of 100
    // and a range of 250, 260 becomes 250.
    return std::clamp(snapped, 0.0, range_);
}

double Scroller::speed() const
{
    // A finger that has rested for longer than the window before letting go gives no flick.
    if (samples_.empty() || clock_.uptime() - samples_.back().time > speedWindow)
        return 0;
    const auto time = double((samples_.back().time - samples_.front().time).count());
    const double way = samples_.front().finger - samples_.back().finger;
    return time > 0 ? std::clamp(way / time, -fastestFlick, fastestFlick) : 0;
}

void Scroller::glide(double to, Millis time, bool coasting, Action then)
{
    gliding_.cancel();
    target_ = to;
    coasting_ = coasting;
    // Nothing is left to animate, so the offset is set at once and `then` is not run.
    if (time == 0ms || to == offset_) {
        moveTo(to);
        return;
    }
    gliding_ = clock_.animate(*this, {.from = offset_,
                                      .to = to,
                                      .time = time,
                                      .easing = QEasingCurve::OutCubic,
                                      .onStep = [this](double offset) { moveTo(offset); },
                                      .onComplete = std::move(then)});
}

void Scroller::moveTo(double offset)
{
    offset_ = offset;
    notify(options_.onMove);
}

} // namespace tallyra
