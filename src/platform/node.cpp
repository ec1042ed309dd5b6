#include "platform/node.h"

#include "platform/stage.h"

#include <QGraphicsScene>

namespace tallyra {

Node::Node(Node& parent, const Options& options)
    : QGraphicsItem(&parent), stage_(parent.stage_), id_(options.id), size_(options.size),
      anchor_(options.anchor)
{
    setPos(options.at);
    setFlag(ItemClipsChildrenToShape, options.clips);
}

Node::Node(Stage& stage) : stage_(stage) {}

void Node::remove()
{
    if (!alive())
        return;
    endLifeOfTree();
    // Qt drops the repaint of an object that turned fully transparent once the object is hidden
    // before the next frame, so what faded out would stay on the display as its last step drew
    // it. The area is repainted here instead.
    if (QGraphicsScene* drawnIn = scene();
        drawnIn != nullptr && isVisible() && qFuzzyIsNull(effectiveOpacity()))
        drawnIn->update(mapRectToScene(boundingRect() | childrenBoundingRect()));
    hide();
    stage_.discard(*this);
}

void Node::endLifeOfTree()
{
    endLife();
    for (Node* child : children())
        child->endLifeOfTree();
}

void Node::removeChildren()
{
    for (Node* child : children())
        child->remove();
}

void Node::toFront()
{
    if (Node* group = parent()) {
        // Restacking the others, not raising a z value, keeps later children in front again.
        const std::vector<Node*> siblings = group->children();
        for (auto next = std::ranges::find(siblings, this) + 1; next != siblings.end(); ++next)
            (*next)->stackBefore(this);
        update();
    }
}

Clock& Node::clock() const
{
    return stage_.clock();
}

std::vector<Node*> Node::children() const
{
    std::vector<Node*> nodes;
    for (QGraphicsItem* item : childItems()) {
        // The only other kind of child is the widget inside a text input.
        if (auto* node = dynamic_cast<Node*>(item))
            nodes.push_back(node);
    }
    return nodes;
}

void Node::setSize(QSizeF size)
{
    prepareGeometryChange();
    size_ = size;
}

void Node::setAnchor(QPointF anchor)
{
    prepareGeometryChange();
    anchor_ = anchor;
}

QRectF Node::bounds() const
{
    return {QPointF(-anchor_.x() * width(), -anchor_.y() * height()), size_};
}

bool Node::covers(QPointF stagePoint) const
{
    return bounds().contains(mapFromScene(stagePoint));
}

void Node::onTouch(std::function<void(const Touch&)> handler)
{
    touchHandler_ = std::move(handler);
}

void Node::onRelease(Action action)
{
    onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended && covers(touch.position))
            notify(action);
    });
}

void Node::onTap(Action action)
{
    onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == Touch::Phase::moved && touch.dragged)
            passTouchToScroller();
        else if (touch.phase == Touch::Phase::ended && !touch.dragged)
            notify(action);
    });
}

void Node::swallowTouches()
{
    onTouch([](const Touch&) {});
}

bool Node::passTouchToScroller()
{
    for (Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor->scrolls()) {
            stage_.touches().handOver(*ancestor);
            return true;
        }
    }
    return false;
}

void Node::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    draw(*painter);
}

} // namespace tallyra
