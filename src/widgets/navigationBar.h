#pragma once

#include "platform/node.h"

#include <optional>

namespace tallyra {

/// An icon at one end of the bar or, without `defaultFile`, a text.
struct NavBarButton {
    /// "leftButton" or "rightButton" when not given.
    QString id;
    QString defaultFile;
    QSizeF size = square(32);
    QString label;
    Color labelColor = colors::white;
    std::optional<Font> font;
    /// Called when a touch ends on the button.
    Action onEvent;
};

/// The bar at the top of a screen.
class NavigationBar : public Node {
public:
    struct Options {
        QString title;
        QString subtitle;
        Font font = systemFontBold;
        double fontSize = 18;
        double subtitleFontSize = 12;
        Color titleColor = colors::black;
        std::optional<Color> subtitleColor;
        /// An image in place of the colour.
        QString background;
        Color backgroundColor = colors::bar;
        bool bottomLine = false;
        Color backgroundLineColor{0.4, 0.4, 0.4, 0.2};
        bool embossedText = false;
        bool includeStatusBar = true;
        std::optional<NavBarButton> leftButton;
        std::optional<NavBarButton> rightButton;
        std::optional<double> width;
        /// Below the status bar.
        double height = 50;
        /// The bar's edges or, where they are not given, its centre.
        std::optional<double> left;
        std::optional<double> top;
        std::optional<double> x;
        std::optional<double> y;
    };

    NavigationBar(Node& parent, Options options);

    [[nodiscard]] const QString& title() const { return options_.title; }
    [[nodiscard]] const QString& subtitle() const { return options_.subtitle; }

    void changeText(const QString& title);
    void changeSubText(const QString& subtitle);
    void changeLeftButton(NavBarButton button);
    void changeRightButton(NavBarButton button);

private:
    enum class End { left, right };

    void rebuild();
    void addTitles(QPointF center, double room);
    /// Returns how far it reaches in from its end of the bar.
    double addButton(const std::optional<NavBarButton>& button, End end, double y);

    Options options_;
};

inline NavigationBar& newNavigationBar(Node& parent, NavigationBar::Options options)
{
    return parent.add<NavigationBar>(std::move(options));
}

} // namespace tallyra
