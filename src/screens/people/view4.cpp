#include "screens/people/view4.h"

#include "screens/people/peoplePages.h"

namespace tallyra {

void View4::didShow()
{
    Screen::didShow();
    goTo(prefs.advancedMode ? peoplePage(prefs.personasPage).screen : "view4simple");
}

} // namespace tallyra
