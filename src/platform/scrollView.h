#pragma once

#include "platform/node.h"
#include "platform/scroller.h"

namespace tallyra {

/// A window onto taller content, scrolled vertically by drags and by the mouse wheel.
class ScrollView : public Node {
public:
    struct Options {
        QString id;
        QRectF frame;
        double contentHeight = 0;
        double friction = 0.972;
        bool bounces = true;
        /// A touch began on the view itself, not on a control in it.
        Action onPress;
        /// Such a touch ended without having moved.
        Action onTap;
        /// A drag pulls against the limit of a view that does not bounce. The usual answer is to
        /// let another view `takeOverTouch`.
        std::function<void(const Touch&)> onLimit;
    };

    ScrollView(Node& parent, Options options);

    /// The group to draw in.
    [[nodiscard]] Node& content() const { return content_; }
    void setContentHeight(double contentHeight);

    /// 0 at the top and negative when scrolled down.
    [[nodiscard]] double contentPosition() const { return -scroller_.offset(); }
    /// Also beyond the content's end, which lifts its last part clear of a keyboard.
    void scrollToPosition(double position, Millis time);
    /// Brings a view that was scrolled beyond its content back to it.
    void settle();

    /// While locked, drags do not scroll it. The mouse wheel still does.
    void setLocked(bool locked) { locked_ = locked; }
    /// Makes the touch in progress this view's, wherever it began.
    void takeOverTouch();

    [[nodiscard]] bool scrolls() const override { return true; }
    [[nodiscard]] bool isCoasting() const override { return scroller_.isCoasting(); }
    bool wheelTurned(double notches) override;

protected:
    virtual void scrolled() {}
    /// Follows a touch that may still become a tap; a drag ends it as cancelled.
    virtual void pressChanged(const Touch& touch);

private:
    void moveContent();
    void touched(const Touch& touch);
    void follow(const Touch& touch);

    Options options_;
    Node& content_;
    Scroller scroller_;
    bool locked_ = false;
    bool mayBeTap_ = false;
    double lastFinger_ = 0;
};

} // namespace tallyra
