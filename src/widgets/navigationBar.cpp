#include "widgets/navigationBar.h"

#include "platform/button.h"
#include "platform/stage.h"

namespace tallyra {

using namespace Qt::StringLiterals;

NavigationBar::NavigationBar(Node& parent, Options options)
    : Node(parent, {}), options_(std::move(options))
{
    const double statusBar = options_.includeStatusBar ? stage().device().statusBarHeight() : 0;
    setSize({options_.width.value_or(stage().width()), options_.height + statusBar});
    setPos(options_.left.value_or(options_.x.value_or(stage().width() / 2) - width() / 2),
           options_.top.value_or(options_.y.value_or(height() / 2) - height() / 2));
    rebuild();
}

void NavigationBar::changeText(const QString& title)
{
    options_.title = title;
    rebuild();
}

void NavigationBar::changeSubText(const QString& subtitle)
{
    options_.subtitle = subtitle;
    rebuild();
}

void NavigationBar::changeLeftButton(NavBarButton button)
{
    options_.leftButton = std::move(button);
    rebuild();
}

void NavigationBar::changeRightButton(NavBarButton button)
{
    options_.rightButton = std::move(button);
    rebuild();
}

void NavigationBar::rebuild()
{
    removeChildren();
    if (options_.background.isEmpty())
        add<Rect>({.frame = bounds(), .color = options_.backgroundColor});
    else
        add<Image>({.file = options_.background, .size = size(), .anchor = anchor::topLeft});
    if (options_.bottomLine)
        add<Line>({bounds().bottomLeft(), bounds().bottomRight(), options_.backgroundLineColor});

    constexpr double gapBesideTitle = 4;
    const double y = height() - options_.height / 2;
    const double left = addButton(options_.leftButton, End::left, y);
    const double right = addButton(options_.rightButton, End::right, y);
    addTitles({width() / 2, y}, width() - 2 * (std::max(left, right) + gapBesideTitle));
}

void NavigationBar::addTitles(QPointF center, double room)
{
    const Text& title = add<Text>({.id = u"title"_s,
                                   .text = options_.title,
                                   .at = center,
                                   .font = options_.font,
                                   .fontSize = options_.fontSize,
                                   .color = options_.titleColor,
                                   .maxWidth = room,
                                   .embossed = options_.embossedText});
    add<Text>({.id = u"subtitle"_s,
               .text = options_.subtitle,
               .at = center + QPointF(0, 0.7 * title.height() + 1),
               .font = options_.font,
               .fontSize = options_.subtitleFontSize,
               .color = options_.subtitleColor.value_or(options_.titleColor),
               .maxWidth = room});
}

double NavigationBar::addButton(const std::optional<NavBarButton>& button, End end, double y)
{
    constexpr double margin = 15;
    if (!button)
        return margin;

    const bool left = end == End::left;
    Button::Options touchArea{
        .id = !button->id.isEmpty() ? button->id : (left ? u"leftButton"_s : u"rightButton"_s),
        .at = {left ? margin : width() - margin, y},
        .anchor = left ? anchor::left : anchor::right,
        .onRelease = button->onEvent,
    };
    if (button->defaultFile.isEmpty()) {
        touchArea.label = button->label.isEmpty() && !left ? u"Default"_s : button->label;
        touchArea.font = button->font.value_or(options_.font);
        touchArea.fontSize = options_.fontSize;
        touchArea.labelColor = button->labelColor;
        touchArea.overLabelColor = colors::black.withAlpha(0.5);
        touchArea.textOnly = true;
        return margin + add<Button>(touchArea).width();
    }

    add<Image>({.id = touchArea.id + u"Icon"_s,
                .file = button->defaultFile,
                .at = touchArea.at,
                .size = button->size,
                .anchor = touchArea.anchor});
    touchArea.size = {100, 50};
    touchArea.defaultFile = u"images/clear_100x50.png"_s;
    touchArea.overFile =
        left ? u"images/clear_100x50_brilloLeft.png"_s : u"images/clear_100x50_brilloRight.png"_s;
    add<Button>(touchArea);
    return margin + button->size.width();
}

} // namespace tallyra
