#include "shell/rebote.h"

#include "shell/sceneNames.h"

namespace tallyra {

void Rebote::didShow()
{
    const Params given = paramsAs<Params>() != nullptr ? *paramsAs<Params>() : Params{};
    if (!given.noDestroy)
        myGlobal.scenes.removeHidden();
    goTo(given.escena.isEmpty() ? dayTabScene : given.escena);
}

} // namespace tallyra
