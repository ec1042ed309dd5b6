/*
 * Builds a platform tab bar from stored options and replaces it whole when the buttons change.
 * Construction and `changeButtons` both end in `recreate`, which points `bar_` at the new bar
 * after the old one is removed.
 */
#include "widgets/zynTabBar.h"

#include "platform/shapes.h"
#include "platform/stage.h"

#include <cmath>

namespace tallyra {

ZynTabBar::ZynTabBar(Node& parent, Options options) : Node(parent, {}), options_(std::move(options))
{
    recreate(options_.top.value_or(stage().height() - 50));
}

void ZynTabBar::changeButtons(std::vector<TabBar::Tab> buttons)
{
    options_.buttons = std::move(buttons);
    recreate();
}

void ZynTabBar::recreate(std::optional<double> top)
{
    if (top)
        setY(*top);
    // The size comes first: `bounds()` and the measures in `skin()` are read from it below.
    setSize({stage().width(), options_.height});
    removeChildren();
    bar_ = &add<TabBar>(
        {.frame = bounds(), .buttons = options_.buttons, .font = options_.font, .skin = skin()});
    if (options_.bottomLine)
        add<Rect>({.frame = {0, -1, width(), 1}, .color = options_.backgroundLineColor});
}

std::optional<TabBar::Skin> ZynTabBar::skin() const
{
    const QStringList files{options_.backgroundFile, options_.tabSelectedLeftFile,
                            options_.tabSelectedMiddleFile, options_.tabSelectedRightFile};
    if (files.contains(QString()))
        return std::nullopt;

    // Rounded down to whole units: a width of 320 with 4 buttons gives 80 / 3, so 26.
    const double thirdOfTab = std::floor(width() / double(options_.buttons.size()) / 3);
    return TabBar::Skin{files[0], files[1], files[2], files[3],
                        QSizeF(options_.tabSelectedFrameWidth.value_or(thirdOfTab),
                               options_.tabSelectedFrameHeight.value_or(height()))};
}

} // namespace tallyra
