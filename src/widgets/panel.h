#pragma once

#include "platform/node.h"

#include <optional>

namespace tallyra {

/// A clipping container that slides in from an edge of the screen. It starts parked outside, and
/// its children are placed relative to its centre.
class Panel : public Node {
public:
    enum class Location { top, bottom, left, right };
    enum class State { shown, hidden };

    struct Options {
        Location location = Location::top;
        /// When not given: the screen's along the edge, and 0.33 of the screen's across it.
        std::optional<double> width;
        std::optional<double> height;
        Millis speed = 500ms;
        QEasingCurve::Type inEasing = QEasingCurve::Linear;
        QEasingCurve::Type outEasing = QEasingCurve::Linear;
        /// Called at the end of every slide, also of one that a later slide has overtaken.
        std::function<void(Panel&)> onComplete;
    };

    Panel(Node& parent, Options options);

    void show() { slide(State::shown); }
    void hide() { slide(State::hidden); }
    /// At once, also in the middle of a slide.
    void setHeight(double height);
    /// Where the slide last started is heading. Set only when there is an `onComplete`.
    [[nodiscard]] std::optional<State> completeState() const { return completeState_; }

private:
    void slide(State to);
    void place();

    Options options_;
    std::optional<State> completeState_;
    /// From 0, parked, to 1, wholly in.
    double shownShare_ = 0;
    Timer sliding_;
};

inline Panel& newPanel(Node& parent, Panel::Options options)
{
    return parent.add<Panel>(std::move(options));
}

} // namespace tallyra
