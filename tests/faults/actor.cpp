// Starts the app on a folder at a date and taps its way along, for a test to kill at any point.
//
//     tallyra-actor <folder> <date> [<name to tap>...]

#include "support/appDriver.h"
#include "support/headless.h"

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    const tallyra::Headless application;
    tallyra::AppDriver app({.now = {QDate::fromString(arguments.at(1), Qt::ISODate), QTime(10, 0)},
                            .blank = true,
                            .folder = arguments.at(0)});
    app.start();
    for (const QString& name : arguments.mid(2))
        app.tap(name);
    return EXIT_SUCCESS;
}
