#pragma once

#include "platform/clock.h"
#include "platform/owner.h"
#include "platform/style.h"

#include <QGraphicsItem>

#include <vector>

namespace tallyra {

class Stage;

/// One phase of a finger's, or the mouse's, way from press to release. In stage coordinates.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    QPointF position;
    QPointF start;
    /// It has strayed too far from its start to be a tap.
    bool dragged = false;
};

/// A drawn object. A plain one draws nothing and groups its children, which it owns.
class Node : public QGraphicsItem, public Owner {
public:
    struct Options {
        QString id;
        QPointF at;
        QSizeF size{0, 0};
        QPointF anchor = anchor::topLeft;
        /// Children show, and take touches, only within the size.
        bool clips = false;
    };

    Node(Node& parent, const Options& options);
    /// The root of a stage.
    explicit Node(Stage& stage);

    /// Makes a child in front of the others.
    template <class T>
    T& add(typename T::Options options)
    {
        return *new T(*this, std::move(options));
    }
    Node& addGroup(QPointF at = {}) { return add<Node>({.at = at}); }

    /// Safe at any moment, also from the object's own handler: it goes from the screen at once,
    /// its timers and callbacks end, and it is deleted after the event. A second call does nothing.
    void remove();
    void removeChildren();
    void toFront();

    [[nodiscard]] Stage& stage() const { return stage_; }
    [[nodiscard]] Clock& clock() const;
    [[nodiscard]] Node* parent() const { return dynamic_cast<Node*>(parentItem()); }
    /// From back to front.
    [[nodiscard]] std::vector<Node*> children() const;

    [[nodiscard]] const QString& id() const { return id_; }
    [[nodiscard]] QSizeF size() const { return size_; }
    [[nodiscard]] double width() const { return size_.width(); }
    [[nodiscard]] double height() const { return size_.height(); }
    void setSize(QSizeF size);
    void setAnchor(QPointF anchor);

    /// The object's rectangle in its own coordinates, in its parent's and in the stage's.
    [[nodiscard]] QRectF bounds() const;
    [[nodiscard]] QRectF frame() const { return mapRectToParent(bounds()); }
    [[nodiscard]] QRectF stageFrame() const { return mapRectToScene(bounds()); }
    [[nodiscard]] bool covers(QPointF stagePoint) const;

    /// Takes the touches that begin on this object and follows them to their end.
    void onTouch(std::function<void(const Touch&)> handler);
    /// Takes touches, and acts on those that end on this object.
    void onRelease(Action action);
    /// Takes touches, and acts on those that end without having moved. A drag goes on to the
    /// scroll view around this object.
    void onTap(Action action);
    /// Takes touches so that nothing beneath reacts.
    void swallowTouches();
    void removeAllListeners() { touchHandler_ = {}; }

    [[nodiscard]] bool takesTouches() const { return bool(touchHandler_); }
    void deliver(const Touch& touch) { notify(touchHandler_, touch); }

    /// Whether drags that begin on its children should move this object instead.
    [[nodiscard]] virtual bool scrolls() const { return false; }
    /// Whether it still moves on from a swipe, so that a touch on anything in it only stops it.
    [[nodiscard]] virtual bool isCoasting() const { return false; }
    /// The mouse wheel turned over this object, by notches away from the user. True if it was used.
    virtual bool wheelTurned(double /*notches*/) { return false; }

    [[nodiscard]] QRectF boundingRect() const override { return bounds(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
               QWidget* /*widget*/) final;

protected:
    virtual void draw(QPainter& /*painter*/) {}
    /// Hands the touch in progress to the nearest ancestor that scrolls. False if there is none.
    bool passTouchToScroller();

private:
    void endLifeOfTree();

    Stage& stage_;
    QString id_;
    QSizeF size_{0, 0};
    QPointF anchor_;
    std::function<void(const Touch&)> touchHandler_;
};

} // namespace tallyra
