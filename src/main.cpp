#include "core/store.h"
#include "platform/desktopDevice.h"
#include "platform/documentsFolder.h"
#include "screens/screens.h"
#include "shell/startUp.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

using namespace tallyra;

int main(int argc, char* argv[])
{
    // Fontconfig needs no Qt, so it reads while the application is made.
    std::latch applicationMade(1);
    const std::shared_future<void> fonts = preloadFonts(applicationMade);
    QLoggingCategory::setFilterRules(u"*.debug=false\n*.info=false\n*.warning=false"_s);
    const QApplication application(argc, argv);
    applicationMade.count_down();
    QApplication::setApplicationName(u"tallyra"_s);
    QApplication::setDesktopFileName(u"org.example.Tallyra"_s);

    const DocumentsFolder documents(DocumentsFolder::standardPath());
    // What the store waits for, made ready while the window opens.
    StorePreparation store(documents.isInUseElsewhere() ? QString() : documents.path());
    SystemClock clock;
    DesktopDevice device(clock);
    Stage stage(clock, device, u"Tallyra"_s);
    stage.images().readKept(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                            + u"/images"_s);
    stage.open(u"Icon-76.png"_s);
    const auto giveUp = [] { QApplication::exit(EXIT_FAILURE); };

    // The window is open, and from here on its texts are laid out.
    fonts.wait();
    // The one store. The screens reach it only through the operations of `myGlobal`.
    Store stored(documents.path());
    MyGlobal myGlobal(stage, stored);
    bool running = false;
    if (documents.isInUseElsewhere()) {
        const QString message = Language(languageFor(device.language())).text("alreadyRunning");
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        Alert::show(stage, myGlobal, {.title = message, .onAnswer = [&](int) { giveUp(); }});
        // Also when nobody is there to answer.
        clock.after(myGlobal, 4s, giveUp);
    } else {
        myGlobal.registerScreens(addScreens);
        store.waitUntilReady();
        running = startUp(myGlobal, stored, giveUp);
        store.storeOpened();
    }

    const int status = QApplication::exec();
    return running ? status : EXIT_FAILURE;
}
