#pragma once

#include "platform/node.h"

namespace tallyra {

/// Gives each touch to the frontmost object that takes touches, and keeps it there to its end.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void cancel();
    void turnWheel(QPointF position, double notches) const;

    /// Cancels the touch in progress for the object that has it and begins it anew on another.
    void handOver(Node& taker);
    /// While blocked, no touch begins.
    void setBlocked(bool blocked);

    [[nodiscard]] Node* targetAt(QPointF position) const;

private:
    void send(Touch::Phase phase);

    Node& root_;
    Ref<Node> target_;
    Touch touch_{};
    bool blocked_ = false;
};

} // namespace tallyra
