#pragma once

#include "platform/clock.h"

#include <deque>

namespace tallyra {

/// The feel of scrolling along one axis: following a finger, momentum, bounce and snapping. It
/// runs on the app's clock, where QScroller would keep a time of its own. The offset is 0 at the
/// start and grows to the range at the end.
class Scroller : public Owner {
public:
    struct Options {
        /// The share of its speed that a flick keeps from one sixtieth of a second to the next.
        double friction = 0.972;
        bool bounces = true;
        /// Above 0, it comes to rest only on multiples of this.
        double snap = 0;
        Action onMove;
    };

    Scroller(Clock& clock, Options options) : clock_(clock), options_(std::move(options)) {}

    [[nodiscard]] double offset() const { return offset_; }
    /// Where it will come to rest if left alone.
    [[nodiscard]] double restingOffset() const;
    [[nodiscard]] bool isGliding() const { return gliding_.running(); }
    /// Still moving on from a finger that let go, as opposed to being scrolled to a place.
    [[nodiscard]] bool isCoasting() const { return isGliding() && coasting_; }
    /// Whether a finger that moves this way would bring more into view.
    [[nodiscard]] bool canFollow(double fingerWay) const;

    void setRange(double range) { range_ = std::max(range, 0.0); }

    void grab(double finger);
    void drag(double finger);
    void letGo();

    /// To any offset, also one beyond the range.
    void scrollTo(double offset, Millis time);
    /// As the mouse wheel does. False at the end of the range.
    bool nudge(double distance);

private:
    struct Sample {
        Millis time;
        double finger;
    };

    [[nodiscard]] double nearestRest(double offset) const;
    [[nodiscard]] double speed() const;
    void glide(double to, Millis time, bool coasting, Action then = {});
    void moveTo(double offset);

    Clock& clock_;
    Options options_;
    double offset_ = 0;
    double range_ = 0;
    double target_ = 0;
    /// The finger's place plus the offset, which a drag keeps constant.
    double grip_ = 0;
    std::deque<Sample> samples_;
    Timer gliding_;
    bool coasting_ = false;
};

} // namespace tallyra
