#include "screens/people/advancedPage.h"

namespace tallyra {
namespace {

constexpr double menuWidth = 200;
constexpr double menuSideMargin = 5;

} // namespace

AdvancedPage::AdvancedPage(MyGlobal& shared, const PeoplePage& page)
    : PeopleList(shared), page_(page)
{
    enterPage(page);
}

void AdvancedPage::create()
{
    drawFrame({
        .title = titleOf(page_),
        .leftButton = pageMenuButton(page_.icon),
        .rightButton = barButton("images/options1_blue.png", [this] { actionMenu_->toggle(); }),
    });
    drawRecords();
    pageMenu_ = &addMenu(
        menuSideMargin + menuWidth,
        {rowLeadingTo(studiesPage), rowLeadingTo(returnVisitsPage), rowLeadingTo(territoriesPage)});
    actionMenu_ = &addMenu(stage().width() - menuSideMargin, actions());
}

DropDownOption AdvancedPage::menuRow(int item, const QString& icon, Action action) const
{
    return {.title = text("comunes", item),
            .leftIcon = icon,
            .dimmed = !action,
            .action = std::move(action)};
}

NavBarButton AdvancedPage::pageMenuButton(const QString& icon) const
{
    return barButton(icon, [this] { togglePageMenu(); });
}

void AdvancedPage::showSelection()
{
    list().reload();
    actionMenu_->recreateTable(actions());
}

QString AdvancedPage::titleOf(const PeoplePage& page) const
{
    if (page.number == territoriesPage.number)
        return text("territorios", 1);
    return text(page.number == studiesPage.number ? "estudiantes" : "textRevisitas");
}

DropDownOption AdvancedPage::rowLeadingTo(const PeoplePage& page) const
{
    if (page.number == page_.number)
        return {.title = titleOf(page), .leftIcon = page.icon};

    const Slide slide = page.number > page_.number ? Slide::left : Slide::right;
    return {.title = titleOf(page),
            .leftIcon = page.offIcon,
            .action = [this, screen = page.screen, slide] { goTo(screen, slide); }};
}

DropDown& AdvancedPage::addMenu(double rightEdge, Menu rows) const
{
    return zynDropDown(view(), {.options = std::move(rows),
                                .x = rightEdge - 10,
                                .y = workArea().top() - 20,
                                .width = menuWidth,
                                .marginTop = 12,
                                .backgroundColor = colors::bar});
}

} // namespace tallyra
