/*
 * Forwards the people tab, once shown, to the simple list or the advanced page in
 * `prefs.personasPage`.
 */
#include "screens/people/view4.h"

#include "screens/people/peoplePages.h"
#include "screens/screens.h"

namespace tallyra {

void View4::didShow()
{
    Screen::didShow();
    goTo(prefs.advancedMode ? sceneOf(peoplePage(prefs.personasPage)) : view4simpleScene);
}

} // namespace tallyra
