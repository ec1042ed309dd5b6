#include "shell/startUp.h"

#include "shell/rebote.h"
#include "shell/sceneNames.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

bool startUp(MyGlobal& myGlobal, Store& store, const Action& giveUp,
             const Result<>& documentsFolder)
{
    Stage& stage = myGlobal.stage;
    // A folder that could not be made is named for its own cause, not for the file in it.
    if (!documentsFolder)
        store.prefs.langInUse = languageFor(stage.device().language());
    if (const Result<> opened =
            documentsFolder ? store.open(stage.device().language()) : documentsFolder;
        !opened) {
        const Language& language = myGlobal.language();
        const Failed& failure = opened.failure();
        // The file that is left as it is: the one that the failure names, or else the database.
        const bool namesFile = !failure.path.isEmpty() && !concernsFolder(failure.cause);
        const QString file = namesFile ? failure.path : store.databasePath();
        QStringList message{myGlobal.causeText(failure.cause)};
        if (!failure.path.isEmpty() && failure.path != file)
            message << failure.path;
        message << language.text("databaseError", 2) << file;
        Alert::show(stage, myGlobal,
                    {.title = language.text("databaseError", 1),
                     .message = message.join(u"\n\n"_s),
                     .onAnswer = [giveUp](int) { giveUp(); }});
        return false;
    }

    // The new version has to reach the file before the next start, or that would migrate again.
    if (!store.migrated())
        myGlobal.holdSaves();
    myGlobal.applyTheme();
    myGlobal.ajustaFont();

    myGlobal.buildTabBar();
    stage.onResize(myGlobal, [&myGlobal] {
        if (Scene* scene = myGlobal.scenes.current())
            scene->reCreate();
    });
    addScreen<Rebote>(myGlobal);
    myGlobal.scenes.goTo(dayTabScene);
    // The day screen is built once this event is over, and then shown on the next frame. The
    // check and the counting of starts, the first sync of the database's log, the save that the
    // start still owes and the keeping of its images for the next start come after it.
    stage.afterEvent(myGlobal, [&myGlobal, &store] {
        myGlobal.stage.afterNextFrame(myGlobal, [&myGlobal, &store] {
            store.dbMaintenance(store.prefs);
            store.beginLog();
            myGlobal.endStart();
            myGlobal.stage.images().keepRendered();
        });
    });
    return true;
}

} // namespace tallyra
