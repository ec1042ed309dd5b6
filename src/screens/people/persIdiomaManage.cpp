#include "screens/people/persIdiomaManage.h"

#include "screens/screens.h"

namespace tallyra {

void PersIdiomaManage::create()
{
    const auto stored = readForShowing(myGlobal.people().languages());
    languages_ = stored.value_or(std::vector<Idioma>());
    if (!stored)
        selection_ = {};
    drawFrame({
        .title = text("addIdioma", 6),
        .leftButton = backOrEditButton(),
        .rightButton = barButton("images/plus_on_.png", [this] { openForm(persIdiomaAddScene); }),
    });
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
    if (selection_.tap(row, clock().uptime()) == RowSelection::Tap::twice)
        editSelected();
    list().reload();
    navBar().changeLeftButton(backOrEditButton());
}

NavBarButton PersIdiomaManage::backOrEditButton() const
{
    if (selection_)
        return barButton("images/pen_blue_.png", [this] { editSelected(); });
    return barButton("images/back_.png", [this] { goTo(view5Scene, Slide::right); });
}

void PersIdiomaManage::editSelected() const
{
    const Idioma& spoken = atRow(languages_, selection_.row());
    openForm(persIdiomaEditScene,
             {.id = spoken.id, .nombreidioma = spoken.nombreidioma, .notas = spoken.notas},
             Slide::right);
}

} // namespace tallyra
