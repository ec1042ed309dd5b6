#include "shell/rebote.h"

namespace tallyra {

void Rebote::didShow()
{
    const SceneParams given = params() != nullptr ? *params() : SceneParams{};
    if (!given.noDestroy)
        myGlobal.scenes.removeHidden();
    goTo(given.escena.isEmpty() ? "view1" : given.escena);
}

} // namespace tallyra
