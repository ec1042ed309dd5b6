/*
 * Gives tests direct access to the app's two files, without going through its store. Errors in
 * writing or in SQL throw, so a test cannot go on with a folder that was not prepared, while a
 * missing file simply reads as empty.
 */
#include "support/folder.h"

#include "core/connection.h"

#include <QFile>
#include <QJsonDocument>

namespace tallyra {

QByteArray Folder::read(const QString& file) const
{
    QFile source(path(file));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

void Folder::write(const QString& file, const QByteArray& bytes) const
{
    QFile target(path(file));
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size())
        throw std::runtime_error("Could not write " + file.toStdString());
}

QJsonObject Folder::prefs() const
{
    // A missing or unreadable file gives an empty object, just like a file that holds `{}`.
    return QJsonDocument::fromJson(read("myprefs.json")).object();
}

void Folder::writePrefs(const QJsonObject& prefs) const
{
    write("myprefs.json", QJsonDocument(prefs).toJson());
}

QStringList Folder::sql(const QString& statement) const
{
    // The connection lives for this statement only, so it leaves no lock behind for the app.
    const Result<QStringList> rows = Connection(path("data.db")).column(statement);
    if (!rows)
        throw std::runtime_error("The database refused: " + statement.toStdString());
    return *rows;
}

void Folder::refuseWrites(const QString& table, bool refuse) const
{
    // SQLite ties a trigger to one kind of write, so each table needs three, such as
    // `refuseINSERTidiomas`. The same names are used to drop them.
    const QString statement =
        refuse ? "CREATE TRIGGER refuse%1%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'no'); END"
               : "DROP TRIGGER refuse%1%2";
    for (const QString write : {"INSERT", "UPDATE", "DELETE"})
        sql(statement.arg(write, table));
}

void Folder::writeFilesOfVersion1() const
{
    // Bob keeps id 3 after the gap at 2, and the day's text '[3]' refers to him. The day's numbers
    // are stored as text.
    for (const QString statement : {
             "CREATE TABLE estudiantes (id INTEGER PRIMARY KEY autoincrement, nombre, notas1, "
             "notas2)",
             "INSERT INTO estudiantes VALUES (1, 'Ana', 'Book', 'Kind'), (3, 'Bob', '', '')",
             "CREATE TABLE year (id INTEGER PRIMARY KEY autoincrement, month, year, "
             "publicaciones, videos, horas, minutos, revisitas, numestudios, precursor, "
             "diasservicio, notas)",
             "INSERT INTO year VALUES (4, 1, 2018, 1, 2, 3, 4, 5, 6, 1, 8, 'old note')",
             "CREATE TABLE period (id INTEGER PRIMARY KEY autoincrement, month, year, day, "
             "publicaciones, videos, horas, minutos, revisitas, estudiantes)",
             "INSERT INTO period VALUES (1, '3', '2018', '15', '7', '0', '1', '0', '0', '[3]')",
         })
        sql(statement);
    writePrefs({{"langInUse", "en"},
                {"isCounterActive", true},
                {"isPeriodActive", true},
                {"periodMonth", 3},
                {"activeMonth", 3}});
}

} // namespace tallyra
