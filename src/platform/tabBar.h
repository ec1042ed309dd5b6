#pragma once

#include "platform/image.h"

namespace tallyra {

/// A row of tabs in the control theme, one of them selected. Tabs count from 1.
class TabBar : public Node {
public:
    struct Tab {
        QString id;
        QString label;
        QString defaultFile;
        /// The icon while the tab is selected.
        QString overFile;
        QSizeF size = square(32);
        std::optional<Font> font;
        bool selected = false;
        Action onPress;
    };

    /// Images in place of the theme's look.
    struct Skin {
        QString backgroundFile;
        QString tabSelectedLeftFile;
        QString tabSelectedMiddleFile;
        QString tabSelectedRightFile;
        QSizeF tabSelectedFrameSize;
    };

    struct Options {
        QRectF frame;
        std::vector<Tab> buttons;
        Font font = systemFont;
        std::optional<Skin> skin;
    };

    TabBar(Node& parent, Options options);

    /// 0 for none.
    [[nodiscard]] int selected() const { return selected_; }
    /// A number that is no tab's changes nothing.
    void setSelected(int tab, bool runHandler = false);

private:
    void drawTabs();
    void drawTab(Node& cell, const Tab& tab, bool selected) const;
    void drawSelection(Node& cell) const;

    Options options_;
    ControlTheme theme_;
    int selected_ = 0;
};

} // namespace tallyra
