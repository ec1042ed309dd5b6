#include "core/store.h"
#include "files/documentsFolder.h"
#include "files/userFolders.h"
#include "platform/desktopDevice.h"
#include "screens/screens.h"
#include "shell/alreadyOpen.h"
#include "shell/startUp.h"

#include <QApplication>
#include <QLoggingCategory>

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
    StorePreparation store(documents.isInUseElsewhere() || !documents.made() ? QString()
                                                                             : documents.path());
    SystemClock clock;
    DesktopDevice device(clock);
    Stage stage(clock, device, u"Tallyra"_s);
    stage.images().readKept(cacheHome() + u"/tallyra/images"_s);
    stage.open(u"Icon-76.png"_s);
    const auto giveUp = [] { QApplication::exit(EXIT_FAILURE); };

    // The window is open, and from here on its texts are laid out.
    fonts.wait();
    if (documents.isInUseElsewhere()) {
        const QString message = tellAlreadyOpen(stage, documents.path(), giveUp);
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        // Without a display, nobody is there to answer.
        const QString platform = QGuiApplication::platformName();
        if (platform == "offscreen"_L1 || platform == "minimal"_L1)
            return EXIT_FAILURE;
        QApplication::exec();
        return EXIT_FAILURE;
    }
    // The one store. The screens reach it only through the operations of `myGlobal`.
    Store stored(documents.path());
    MyGlobal myGlobal(stage, stored);
    myGlobal.registerScreens(addScreens);
    store.waitUntilReady();
    const bool running = startUp(myGlobal, stored, giveUp, documents.made());
    store.storeOpened();

    const int status = QApplication::exec();
    return running ? status : EXIT_FAILURE;
}
