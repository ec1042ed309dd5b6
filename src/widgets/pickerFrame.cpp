#include "widgets/pickerFrame.h"

#include "platform/stage.h"

namespace tallyra {

using namespace Qt::StringLiterals;

Rect& addBackdrop(Node& parent)
{
    Stage& stage = parent.stage();
    Rect& backdrop = parent.add<Rect>(
        {.id = u"backdrop"_s, .frame = stage.area(), .color = colors::black.withAlpha(0.4)});
    backdrop.swallowTouches();
    stage.onResize(backdrop, [&] { backdrop.setSize(stage.size()); });
    return backdrop;
}

PickerFrame::PickerFrame(Node& parent, double panelHeight, Color backgroundColor, bool cancelar)
    : Node(parent, {}), backdrop_(addBackdrop(*this)),
      panel_(newPanel(*this, {.location = Panel::Location::bottom,
                              .height = panelHeight,
                              .speed = 200ms,
                              .inEasing = QEasingCurve::OutCubic,
                              .outEasing = QEasingCurve::OutCubic,
                              .onComplete = [this](Panel&) { slideEnded(); }}))
{
    stage().releaseKeyboardFocus();
    if (cancelar)
        backdrop_.onRelease([this] { cancel(); });

    background_ = &panel_.add<Rect>({.color = backgroundColor});
    background_->setAnchor(anchor::center);
    background_->setSize(panel_.size());
    background_->swallowTouches();
    stage().onResize(*background_, [this] { background_->setSize(panel_.size()); });
    panel_.show();
}

void PickerFrame::setPanelHeight(double height)
{
    panel_.setHeight(height);
    background_->setSize(panel_.size());
}

void PickerFrame::close(bool accepted)
{
    if (isClosing())
        return;
    accepted_ = accepted;
    ++slidesUnderWay_;
    panel_.hide();
    // The result is settled: nothing in the panel may change it on the way out.
    addBackdrop(*this).setColor(colors::clear);
}

void PickerFrame::slideEnded()
{
    if (--slidesUnderWay_ == 0 && isClosing()) {
        deliverResult(accepted_);
        remove();
    }
}

} // namespace tallyra
