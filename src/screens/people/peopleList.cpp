/*
 * Records which page the people tab is on and supplies the row measures its lists share.
 */
#include "screens/people/peopleList.h"

namespace tallyra {

void PeopleList::enterPage(const PeoplePage& page)
{
    // Chosen first, so that the save and the tab bar follow the new page.
    myGlobal.people().choosePage(page.number);
    savePreferences();
    myGlobal.mainChangeButtons4();
}

NameRows PeopleList::standardRows() const
{
    // Type grows with the unit: at 1 the name is 20 and the details 12, at 2 they are 25 and 14.
    return {.rowWidth = stage().width(),
            .leastHeight = standardRowHeight(workArea().height(), unit()),
            .gap = 10,
            .font = myGlobal.userFont(),
            .nameSize = 15 + 5 * unit(),
            .detailSize = 10 + 2 * unit(),
            .nameColor = prefs.userCellFontColor,
            .detailColor = prefs.userCellFontColor};
}

} // namespace tallyra
