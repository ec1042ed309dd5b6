// Code that the compiler must refuse. Each case is built on its own and is expected to fail; the
// case `accepted` is the same code done right, and builds.

#include "screens/screens.h"

namespace tallyra {

void goOn(SceneManager& scenes, [[maybe_unused]] const char* typed)
{
#if defined(REFUSED_nameAsText)
    scenes.goTo("addMonht");
#elif defined(REFUSED_nameFromARun)
    scenes.goTo(SceneName(typed));
#elif defined(REFUSED_paramsOfAnother)
    scenes.goTo(addMonthScene, Slide::left, MonthEditor::EditParams{.mes = 12, .year = 2017});
#else
    scenes.goTo(addMonthScene, Slide::left, {.listaMeses = {{2017, 12}}});
    scenes.goTo(editMonthScene, Slide::left, {.mes = 12, .year = 2017});
    scenes.goTo(view3Scene);
#endif
}

} // namespace tallyra
