#include "shell/startUp.h"

#include "shell/rebote.h"

namespace tallyra {

bool startUp(MyGlobal& myGlobal, const Action& giveUp)
{
    Stage& stage = myGlobal.stage;
    if (const Result<> opened = myGlobal.open(stage.device().language()); !opened) {
        const Language& language = myGlobal.language();
        QStringList message{language.text("databaseError", 2), myGlobal.databasePath()};
        if (opened.failure().cause != Cause::unknown)
            message.prepend(language.text("storageCause", int(opened.failure().cause)));
        Alert::show(stage, myGlobal,
                    {.title = language.text("databaseError", 1),
                     .message = message.join("\n\n"),
                     .onAnswer = [giveUp](int) { giveUp(); }});
        return false;
    }

    myGlobal.applyTheme();
    // This is start-up's one save, so the new version reaches the file only after a migration.
    myGlobal.ajustaFont();
    myGlobal.dbMaintenance(myGlobal.prefs);

    myGlobal.buildTabBar();
    stage.onResize(myGlobal, [&myGlobal] {
        if (Scene* scene = myGlobal.scenes.current())
            scene->reCreate();
    });
    addScreen<Rebote>(myGlobal, "rebote");
    myGlobal.scenes.goTo("view1");
    return true;
}

} // namespace tallyra
