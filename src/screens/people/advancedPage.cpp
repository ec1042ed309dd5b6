/*
 * Builds the frame that the advanced-mode pages share: a bar whose two ends toggle two drop-down
 * menus, with the subclass drawing the records below. create() makes the menus last, and the bar's
 * buttons look up the menu pointers when tapped, not when drawn. After a change of selection,
 * showSelection() reloads the list and rebuilds the action menu from actions().
 */
#include "screens/people/advancedPage.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

// Keeps a reference, so the page must outlive the screen, as the inline constants do.
AdvancedPage::AdvancedPage(MyGlobal& shared, const PeoplePage& page)
    : PeopleList(shared), page_(page)
{
    enterPage(page);
}

void AdvancedPage::create()
{
    drawFrame({
        .title = titleOf(page_),
        .leftButton = pageMenuButton(QString::fromLatin1(page_.icon)),
        .rightButton = barButton(u"images/options1_blue.png"_s, [this] { actionMenu_->toggle(); }),
    });
    // Comes before actions() below, whose rows may depend on the records just read.
    drawRecords();

    DropDown::Options pages = barMenu(
        {rowLeadingTo(studiesPage), rowLeadingTo(returnVisitsPage), rowLeadingTo(territoriesPage)});
    pages.x = pages.width - 5; // At the left end of the bar.
    pageMenu_ = &zynDropDown(view(), pages);
    actionMenu_ = &zynDropDown(view(), barMenu(actions()));
}

DropDownOption AdvancedPage::menuRow(int item, const QString& icon, Action action) const
{
    // Tested before the action is moved from.
    const bool dimmed = !action;
    return {.title = text("comunes", item),
            .leftIcon = icon,
            .dimmed = dimmed,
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
    // The current page's own row gets no action, since it leads nowhere.
    if (page.number == page_.number)
        return {.title = titleOf(page), .leftIcon = QString::fromLatin1(page.icon)};

    // Going to a higher number slides left and coming back slides right.
    const Slide slide = page.number > page_.number ? Slide::left : Slide::right;
    return {.title = titleOf(page),
            .leftIcon = QString::fromLatin1(page.offIcon),
            .action = [this, screen = sceneOf(page), slide] { goTo(screen, slide); }};
}

} // namespace tallyra
