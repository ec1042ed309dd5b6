// Starts the app on a folder at a date and taps its way along, for a test to kill at any point.
// It says on its output where each tap begins, and the end, for a test that reads a trace.
//
//     tallyra-actor <folder> <date> [--prepared] [<name to tap> | --answer | --pause]... [--hold]
//     tallyra-actor --read <database>
//     tallyra-actor --keep <database>
//
// With --prepared, the store is made ready on a thread of its own while the app starts, as the
// app does. --answer answers every alert, with NO where it is offered. --pause says "pause" and
// waits for a line on the input. --hold at the end says "held" and waits to be killed, where the
// app would otherwise stop. --read is another program that opens the database, reads it and
// closes it. --keep is another program that makes a table in a database of its own, under
// write-ahead logging, says "kept" and keeps it open, its table still only in the log, until it is
// killed.

#include "core/store.h"
#include "files/documentsFolder.h"
#include "support/appDriver.h"
#include "support/headless.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

int readAsAnotherProgram(const QString& database)
{
    bool read = false;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        reader.setDatabaseName(database);
        QSqlQuery query(reader);
        read = reader.open() && query.exec("SELECT count(*) FROM period") && query.next();
        std::cout << "read " << query.value(0).toInt() << std::endl;
    }
    QSqlDatabase::removeDatabase("reader");
    return read ? EXIT_SUCCESS : EXIT_FAILURE;
}

int keepAsAnotherProgram(const QString& database)
{
    QSqlDatabase keeper = QSqlDatabase::addDatabase("QSQLITE", "keeper");
    keeper.setDatabaseName(database);
    QSqlQuery query(keeper);
    if (!keeper.open() || !query.exec("PRAGMA journal_mode = WAL")
        || !query.exec("CREATE TABLE notes (body)") || !query.exec("INSERT INTO notes VALUES (1)"))
        return EXIT_FAILURE;
    std::cout << "kept" << std::endl;
    for (;;)
        pause();
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    const tallyra::Headless application;
    if (arguments.value(0) == "--read")
        return readAsAnotherProgram(arguments.at(1));
    if (arguments.value(0) == "--keep")
        return keepAsAnotherProgram(arguments.at(1));

    const tallyra::DocumentsFolder folder(arguments.at(0));
    QStringList steps = arguments.mid(2);
    std::optional<tallyra::StorePreparation> preparation;
    if (steps.value(0) == "--prepared") {
        steps.removeFirst();
        preparation.emplace(folder.path());
    }
    tallyra::AppDriver app({.now = {QDate::fromString(arguments.at(1), Qt::ISODate), QTime(10, 0)},
                            .blank = true,
                            .folder = folder.path()});
    if (preparation)
        preparation->waitUntilReady();
    app.start();
    if (preparation)
        preparation->storeOpened();
    for (const QString& step : steps) {
        if (step == "--answer") {
            while (app.alertCount() > 0) {
                const QStringList buttons = app.alert().buttons();
                app.answer(buttons.contains("NO") ? QString("NO") : buttons.front());
            }
        } else if (step == "--pause") {
            std::cout << "pause" << std::endl;
            std::string line;
            std::getline(std::cin, line);
        } else if (step == "--hold") {
            std::cout << "held" << std::endl;
            for (;;)
                pause();
        } else {
            std::cout << "tap " << step.toStdString() << std::endl;
            app.tap(step);
        }
    }
    std::cout << "stop" << std::endl;
    app.stop();
    return EXIT_SUCCESS;
}
