// Starts the app on a folder at a date and taps its way along, for a test to kill at any point.
// It says on its output where each tap begins, and the end, for a test that reads a trace.
//
//     tallyra-actor <folder> <date> [<name to tap>...]

#include "files/documentsFolder.h"
#include "support/appDriver.h"
#include "support/headless.h"

#include <iostream>

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    const tallyra::Headless application;
    const tallyra::DocumentsFolder folder(arguments.at(0));
    tallyra::AppDriver app({.now = {QDate::fromString(arguments.at(1), Qt::ISODate), QTime(10, 0)},
                            .blank = true,
                            .folder = folder.path()});
    app.start();
    for (const QString& name : arguments.mid(2)) {
        std::cout << "tap " << name.toStdString() << std::endl;
        app.tap(name);
    }
    std::cout << "stop" << std::endl;
    app.stop();
    return EXIT_SUCCESS;
}
