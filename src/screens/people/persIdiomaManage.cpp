/*
 * Lists the languages and opens the forms that add or edit one. create() reads the records and
 * picks the unread state, the empty state or the list. A tap changes the selection, which in turn
 * decides whether the left button edits or goes back.
 */
#include "screens/people/persIdiomaManage.h"

#include "screens/screens.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void PersIdiomaManage::create()
{
    const auto stored = readForShowing(myGlobal.people().languages());
    languages_ = stored.value_or(std::vector<Idioma>());
    // The selection outlives a redraw, but after a failed read there is no row it could refer to.
    if (!stored)
        selection_ = {};
    drawFrame({
        .title = text("addIdioma", 6),
        .leftButton = backOrEditButton(),
        .rightButton =
            barButton(u"images/plus_on_.png"_s, [this] { openForm(persIdiomaAddScene); }),
    });
    // Set before drawList(), because rowHeight() and drawRow() take their measures from rows_.
    rows_ = standardRows();
    rows_.gap = 5 * unit();
    if (!stored)
        drawUnreadState();
    else if (languages_.empty())
        drawEmptyState(text("comunes", 15));
    else
        drawList({.frame = workArea(), .rowCount = int(languages_.size()), .touchDelay = 40ms});
}

void PersIdiomaManage::didShow()
{
    myGlobal.scenes.remove(persIdiomaEditScene);
    myGlobal.scenes.remove(persIdiomaAddScene);
}

void PersIdiomaManage::drawRow(Node& group, int row)
{
    const Idioma& spoken = atRow(languages_, row);
    rows_.draw(group, spoken.nombreidioma, {spoken.notas});
}

void PersIdiomaManage::rowReleased(int row)
{
    // Taps on one row at 1000 and 1200 ms open the edit form; at 1000 and 1300 ms the second one
    // deselects. A double tap keeps the row selected, which editSelected() relies on.
    if (selection_.tap(row, clock().uptime()) == RowSelection::Tap::twice)
        editSelected();
    list().reload();
    navBar().changeLeftButton(backOrEditButton());
}

NavBarButton PersIdiomaManage::backOrEditButton() const
{
    if (selection_)
        return barButton(u"images/pen_blue_.png"_s, [this] { editSelected(); });
    return barButton(u"images/back_.png"_s, [this] { goTo(view5Scene, Slide::right); });
}

void PersIdiomaManage::editSelected() const
{
    // Needs a selection, since row() is 0 without one.
    const Idioma& spoken = atRow(languages_, selection_.row());
    // Opening with a right slide makes openForm() set a left slide for the way back.
    openForm(persIdiomaEditScene,
             {.id = spoken.id, .nombreidioma = spoken.nombreidioma, .notas = spoken.notas},
             Slide::right);
}

} // namespace tallyra
