#include "shell/myGlobal.h"
#include "shell/sceneNames.h"

namespace tallyra {
namespace {

constexpr int settingsTab = 5;

TabBar::Tab peopleTab(const Language& language, int personasPage)
{
    if (personasPage == 1)
        return {{}, language.text("eb"), "images/eb_off_.png", "images/eb_blue_.png"};
    if (personasPage == 2)
        return {{}, language.text("textRevisitas"), "images/rv_off.png", "images/rv_blue.png"};
    return {{}, language.text("territorios", 1), "images/territ_off.png", "images/territ_blue.png"};
}

} // namespace

std::vector<TabBar::Tab> MyGlobal::tabs(const QString& dayIcon, const QString& selectedDayIcon,
                                        int personasPage, int selected)
{
    std::vector<TabBar::Tab> all{
        {{}, language().text("dia"), dayIcon, selectedDayIcon},
        {{}, language().text("mes"), "images/month_off_.png", "images/month_on_.png"},
        {{}, language().text("year"), "images/year_off_.png", "images/year_on_.png"},
        peopleTab(language(), personasPage),
        {{}, language().text("ajustes"), "images/set_off_.png", "images/set_on_.png"},
    };
    int number = 0;
    for (TabBar::Tab& tab : all) {
        tab.id = u"tab%1"_qs.arg(++number);
        tab.font = userFont;
        tab.selected = number == selected;
        tab.onPress = [this, number] { scenes.goTo(tabScenes.at(number - 1)); };
    }
    return all;
}

void MyGlobal::buildTabBar()
{
    tabBar = zynnewTabBar(
        stage.barLayer(),
        {.buttons = tabs("images/day_off_.png", "images/day_on_.png", 1, 1), .bottomLine = true});
    stage.onResize(*tabBar, [this] {
        const int highlighted = tabBar->selected();
        tabBar->recreate(stage.height() - 50);
        tabBar->setSelected(highlighted);
    });
}

void MyGlobal::mainChangeButtons0(std::optional<int> day, int sel)
{
    const QString icon = "images/" + QString::number(day.value_or(prefs().activeDay));
    tabBar->changeButtons(tabs(icon + "_off_.png", icon + "_on_blue_.png", prefs().personasPage,
                               sel >= 1 && sel < settingsTab ? sel : settingsTab));
}

} // namespace tallyra
