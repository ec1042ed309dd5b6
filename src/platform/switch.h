#pragma once

#include "platform/node.h"

namespace tallyra {

/// An on/off switch or a check box, in the control theme.
class Switch : public Node {
public:
    enum class Style { onOff, checkBox };

    struct Options {
        QString id;
        QPointF at;
        QPointF anchor = anchor::center;
        Style style = Style::onOff;
        bool on = false;
        bool animated = true;
        /// Called when the user has flipped it.
        std::function<void(Switch&)> onChange;
    };

    Switch(Node& parent, Options options);

    [[nodiscard]] bool isOn() const { return options_.on; }
    void setOn(bool on);
    /// As a tap does.
    void flip();

private:
    void draw(QPainter& painter) override;
    void drawSwitch(QPainter& painter) const;
    void drawCheckBox(QPainter& painter) const;

    Options options_;
    ControlTheme theme_;
    /// From 0, off, to 1, on.
    double knob_;
    Timer sliding_;
};

} // namespace tallyra
