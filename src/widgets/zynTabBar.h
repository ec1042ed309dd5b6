#pragma once

#include "platform/tabBar.h"

namespace tallyra {

/// The platform's tab bar across the whole width, with buttons that can be exchanged.
class ZynTabBar : public Node {
public:
    struct Options {
        std::vector<TabBar::Tab> buttons;
        /// 50 above the bottom when not given.
        std::optional<double> top;
        double height = 52;
        Font font = systemFont;
        /// A line along the bar's top edge, which is the screen's bottom.
        bool bottomLine = false;
        Color backgroundLineColor{0.4, 0.4, 0.4, 0.2};
        /// A skin is used only when all four are given.
        QString backgroundFile;
        QString tabSelectedLeftFile;
        QString tabSelectedRightFile;
        QString tabSelectedMiddleFile;
        std::optional<double> tabSelectedFrameWidth;
        std::optional<double> tabSelectedFrameHeight;
    };

    ZynTabBar(Node& parent, Options options);

    [[nodiscard]] int selected() const { return bar_->selected(); }
    void setSelected(int tab, bool runHandler = false) { bar_->setSelected(tab, runHandler); }
    void changeButtons(std::vector<TabBar::Tab> buttons);
    /// Builds the bar anew, with the tab selected that its buttons name.
    void recreate(std::optional<double> top = {});

private:
    [[nodiscard]] std::optional<TabBar::Skin> skin() const;

    Options options_;
    TabBar* bar_ = nullptr;
};

inline ZynTabBar& zynnewTabBar(Node& parent, ZynTabBar::Options options)
{
    return parent.add<ZynTabBar>(std::move(options));
}

} // namespace tallyra
