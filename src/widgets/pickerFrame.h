#pragma once

#include "platform/shapes.h"
#include "widgets/panel.h"

namespace tallyra {

/// A dimmed cover over the whole screen, whatever its size, that takes every touch.
Rect& addBackdrop(Node& parent);

/// What every picker stands on: a backdrop, and a panel that slides up from the bottom. Once the
/// panel has slid out again the picker delivers its result, at most once, and removes itself.
/// It follows the screen to a new size, with what was entered in it.
class PickerFrame : public Node {
protected:
    PickerFrame(Node& parent, double panelHeight, Color backgroundColor, bool cancelar);

    [[nodiscard]] Panel& panel() const { return panel_; }
    void setPanelHeight(double height);
    [[nodiscard]] bool isClosing() const { return panel_.completeState() == Panel::State::hidden; }
    void accept() { close(true); }
    void cancel() { close(false); }

    virtual void deliverResult(bool accepted) = 0;

private:
    void close(bool accepted);
    void slideEnded();

    Rect& backdrop_;
    Panel& panel_;
    Rect* background_ = nullptr;
    bool accepted_ = true;
    int slidesUnderWay_ = 1;
};

} // namespace tallyra
