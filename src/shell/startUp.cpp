#include "shell/startUp.h"

#include "shell/rebote.h"
#include "shell/sceneNames.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

bool startUp(MyGlobal& myGlobal, const Action& giveUp)
{
    Stage& stage = myGlobal.stage;
    if (const Result<> opened = myGlobal.store_.open(stage.device().language()); !opened) {
        const Language& language = myGlobal.language();
        QStringList message{language.text("databaseError", 2), myGlobal.store_.databasePath()};
        if (opened.failure().cause != Cause::unknown)
            message.prepend(language.text("storageCause", int(opened.failure().cause)));
        Alert::show(stage, myGlobal,
                    {.title = language.text("databaseError", 1),
                     .message = message.join(u"\n\n"_s),
                     .onAnswer = [giveUp](int) { giveUp(); }});
        return false;
    }

    // The new version has to reach the file before the next start, or that would migrate again.
    if (!myGlobal.store_.migrated())
        myGlobal.holdSaves();
    myGlobal.applyTheme();
    myGlobal.ajustaFont();

    myGlobal.buildTabBar();
    stage.onResize(myGlobal, [&myGlobal] {
        if (Scene* scene = myGlobal.scenes.current())
            scene->reCreate();
    });
    addScreen<Rebote>(myGlobal, reboteScene);
    myGlobal.scenes.goTo(dayTabScene);
    // The day screen is built once this event is over, and then shown on the next frame. The
    // check and the counting of starts, the first sync of the database's log, the save that the
    // start still owes and the keeping of its images for the next start come after it.
    stage.afterEvent(myGlobal, [&myGlobal] {
        myGlobal.stage.afterNextFrame(myGlobal, [&myGlobal] {
            myGlobal.store_.dbMaintenance(myGlobal.store_.prefs);
            myGlobal.store_.beginLog();
            myGlobal.endStart();
            myGlobal.stage.images().keepRendered();
        });
    });
    return true;
}

} // namespace tallyra
