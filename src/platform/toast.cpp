/*
 * Builds the notice as one group in the stage's toast layer, places it by the stage's size now and
 * at each resize, and leaves its fading and removal to the clock.
 */
#include "platform/toast.h"

#include "platform/shapes.h"
#include "platform/stage.h"
#include "platform/text.h"

namespace tallyra {

void showToast(Stage& stage, const QString& text, ToastPlace place)
{
    constexpr Millis shownFor = 3500ms;
    constexpr double gapBelow = 76;
    constexpr QMarginsF padding(16, 10, 16, 10);

    stage.toastLayer().removeChildren();
    Node& toast = stage.toastLayer().addGroup();

    Text::Options label{.text = text, .fontSize = 14, .color = colors::white};
    // One unit over the measured width keeps a short text from wrapping through rounding.
    label.wrapWidth = std::min(Text::measure(label).width() + 1, Stage::minimumSize.width() - 64.0);
    label.align = Align::center;
    const QSizeF size = Text::measure(label);
    // Centred on the group's origin: a text of 100 by 20 gives a plate from (-66, -20) to (66,
    // 20), so at the bottom its lower edge stays 76 above the stage's.
    const QRectF plate = QRectF(QPointF(-size.width(), -size.height()) / 2, size) + padding;
    toast.add<Rect>({.frame = plate, .color = {0.2, 0.2, 0.2, 0.95}, .radius = 18});
    toast.add<Text>(label);

    const auto position = [&toast, &stage, place, plate] {
        toast.setPos(stage.width() / 2, place == ToastPlace::middle
                                            ? stage.height() / 2
                                            : stage.height() - gapBelow - plate.bottom());
    };
    position();
    stage.onResize(toast, position);

    // The calls hold the group by reference, and a later toast may remove it early, so they must
    // not outlive it.
    stage.clock().after(toast, shownFor, [&toast] {
        toast.clock().animate(toast, {.from = 1,
                                      .to = 0,
                                      .time = 250ms,
                                      .onStep = [&toast](double alpha) { toast.setOpacity(alpha); },
                                      .onComplete = [&toast] { toast.remove(); }});
    });
}

} // namespace tallyra
