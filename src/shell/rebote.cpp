/*
 * Passes straight on to another scene when shown, after removing the hidden ones unless
 * `noDestroy` is set.
 */
#include "shell/rebote.h"

#include "shell/sceneNames.h"

namespace tallyra {

void Rebote::didShow()
{
    const Params* given = paramsOf(*this);
    const Params taken = given != nullptr ? *given : Params{};
    if (!taken.noDestroy)
        myGlobal.scenes.removeHidden();
    goTo(taken.escena.isEmpty() ? dayTabScene : taken.escena);
}

} // namespace tallyra
