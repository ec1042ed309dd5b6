#include "screens/people/peopleList.h"

namespace tallyra {

void PeopleList::enterPage(const PeoplePage& page)
{
    myGlobal.people().choosePage(page.number);
    savePreferences();
    myGlobal.mainChangeButtons4();
}

void PeopleList::openForm(const QString& form, SceneParams params, Slide slide) const
{
    params.escena = name();
    params.slide = slide == Slide::left ? Slide::right : Slide::left;
    params.destroy = true;
    goTo(form, slide, params);
}

NameRows PeopleList::standardRows() const
{
    return {.rowWidth = stage().width(),
            .leastHeight = standardRowHeight(workArea().height(), unit()),
            .gap = 10,
            .font = myGlobal.userFont,
            .nameSize = 15 + 5 * unit(),
            .detailSize = 10 + 2 * unit(),
            .nameColor = prefs.userCellFontColor,
            .detailColor = prefs.userCellFontColor};
}

} // namespace tallyra
