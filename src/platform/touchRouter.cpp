/*
 * Carries one touch at a time to one node. A press picks the target by position, and that node
 * gets the moves wherever the finger goes, until the touch ends, is cancelled or is handed over.
 * Without a target, send() does nothing.
 */
#include "platform/touchRouter.h"

#include <QLineF>

namespace tallyra {
namespace {

/// How far a finger may stray and still tap.
constexpr double tapSlop = 8;

// Asks the children before the node itself, the last child first. Unless the node clips, a child
// can be found outside its bounds.
Node* frontmostTaker(Node& node, QPointF position)
{
    const bool clips = node.flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape);
    if (!node.isVisible() || (clips && !node.covers(position)))
        return nullptr;

    const std::vector<Node*> children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* taker = frontmostTaker(**child, position))
            return taker;
    }
    return node.takesTouches() && node.covers(position) ? &node : nullptr;
}

/// As on a phone, a list or a form that still moves on from a swipe takes the touch itself, and
/// stops, whatever lies under the finger.
Node& catcherOf(Node& target)
{
    for (Node* node = &target; node != nullptr; node = node->parent()) {
        if (node->isCoasting())
            return *node;
    }
    return target;
}

} // namespace

Node* TouchRouter::targetAt(QPointF position) const
{
    return blocked_ ? nullptr : frontmostTaker(root_, position);
}

void TouchRouter::press(QPointF position)
{
    // Goes out before touch_ is replaced, so the old target is cancelled with its own touch.
    cancel();
    touch_ = {.position = position, .start = position};
    if (Node* target = targetAt(position)) {
        target_ = catcherOf(*target);
        send(Touch::Phase::began);
    }
}

void TouchRouter::move(QPointF position)
{
    touch_.position = position;
    // Never falls back within a touch: a finger that strays 10 and returns to 2 still drags.
    touch_.dragged = touch_.dragged || QLineF(touch_.start, position).length() > tapSlop;
    send(Touch::Phase::moved);
}

void TouchRouter::release(QPointF position)
{
    if (position != touch_.position)
        move(position);
    send(Touch::Phase::ended);
}

void TouchRouter::cancel()
{
    send(Touch::Phase::cancelled);
}

void TouchRouter::handOver(Node& taker)
{
    if (!target_ || target_.get() == &taker)
        return;
    // The position, start and dragged are kept, so the taker begins in mid-touch.
    cancel();
    target_ = taker;
    send(Touch::Phase::began);
}

void TouchRouter::setBlocked(bool blocked)
{
    blocked_ = blocked;
    if (blocked)
        cancel();
}

void TouchRouter::turnWheel(QPointF position, double notches) const
{
    Node* node = targetAt(position);
    while (node != nullptr && !node->wheelTurned(notches))
        node = node->parent();
}

void TouchRouter::send(Touch::Phase phase)
{
    Node* target = target_.get();
    if (target == nullptr)
        return;
    // Let go before delivery, so a handler that calls cancel() sends no second end.
    if (phase == Touch::Phase::ended || phase == Touch::Phase::cancelled)
        target_ = {};

    Touch touch = touch_;
    touch.phase = phase;
    target->deliver(touch);
}

} // namespace tallyra
