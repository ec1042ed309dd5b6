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
    return QJsonDocument::fromJson(read("myprefs.json")).object();
}

void Folder::writePrefs(const QJsonObject& prefs) const
{
    write("myprefs.json", QJsonDocument(prefs).toJson());
}

QStringList Folder::sql(const QString& statement) const
{
    const Result<QStringList> rows = Connection(path("data.db")).column(statement);
    if (!rows)
        throw std::runtime_error("The database refused: " + statement.toStdString());
    return *rows;
}

void Folder::refuseWrites(const QString& table, bool refuse) const
{
    const QString statement =
        refuse ? "CREATE TRIGGER refuse%1%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'no'); END"
               : "DROP TRIGGER refuse%1%2";
    for (const QString write : {"INSERT", "UPDATE", "DELETE"})
        sql(statement.arg(write, table));
}

} // namespace tallyra
