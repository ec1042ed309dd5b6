/*
 * Builds the main tab bar and changes its buttons. `tabs` makes the five buttons anew each time,
 * and both `buildTabBar` and `mainChangeButtons0` take them from there. `buildTabBar` has to come
 * first, since it fills the `tabBar_` that the other changes.
 */
#include "shell/myGlobal.h"
#include "shell/sceneNames.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

constexpr int settingsTab = 5;

// Any `personasPage` but 1 and 2 gives the territories tab.
TabBar::Tab peopleTab(const Language& language, int personasPage)
{
    if (personasPage == 1)
        return {{}, language.text("eb"), u"images/eb_off_.png"_s, u"images/eb_blue_.png"_s};
    if (personasPage == 2)
        return {
            {}, language.text("textRevisitas"), u"images/rv_off.png"_s, u"images/rv_blue.png"_s};
    return {{},
            language.text("territorios", 1),
            u"images/territ_off.png"_s,
            u"images/territ_blue.png"_s};
}

} // namespace

std::vector<TabBar::Tab> MyGlobal::tabs(const QString& dayIcon, const QString& selectedDayIcon,
                                        int personasPage, int selected)
{
    std::vector<TabBar::Tab> all{
        {{}, language().text("dia"), dayIcon, selectedDayIcon},
        {{}, language().text("mes"), u"images/month_off_.png"_s, u"images/month_on_.png"_s},
        {{}, language().text("year"), u"images/year_off_.png"_s, u"images/year_on_.png"_s},
        peopleTab(language(), personasPage),
        {{}, language().text("ajustes"), u"images/set_off_.png"_s, u"images/set_on_.png"_s},
    };
    int number = 0;
    for (TabBar::Tab& tab : all) {
        // Tabs count from 1 and `tabScenes` from 0, so "tab1" opens the first scene. The order of
        // `all` must therefore match that of `tabScenes`.
        tab.id = u"tab%1"_s.arg(++number);
        tab.font = userFont_;
        tab.selected = number == selected;
        tab.onPress = [this, number] { scenes.goTo(tabScenes.at(number - 1)); };
    }
    return all;
}

void MyGlobal::buildTabBar()
{
    tabBar_ = zynnewTabBar(
        stage.barLayer(), {.buttons = tabs(u"images/day_off_.png"_s, u"images/day_on_.png"_s, 1, 1),
                           .bottomLine = true});
    stage.onResize(*tabBar_, [this] {
        // Read before the bar is recreated and set again after it, so that a resize does not
        // change the highlighted tab.
        const int highlighted = tabBar_->selected();
        tabBar_->recreate(stage.height() - 50);
        tabBar_->setSelected(highlighted);
    });
}

void MyGlobal::mainChangeButtons0(std::optional<int> day, int sel)
{
    // The icon's file is named after the day: day 14 gives "images/14_off_.png" and
    // "images/14_on_blue_.png".
    const QString icon = u"images/"_s + QString::number(day.value_or(prefs().activeDay));
    // A `sel` outside 1 to 4 selects the settings tab, so 0 and 9 both end as 5.
    tabBar_->changeButtons(tabs(icon + u"_off_.png"_s, icon + u"_on_blue_.png"_s,
                                prefs().personasPage,
                                sel >= 1 && sel < settingsTab ? sel : settingsTab));
}

} // namespace tallyra
