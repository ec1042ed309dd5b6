#include "core/database.h"
#include "core/rows.h"

#include <map>

namespace tallyra {

using schema::Rows;

namespace {

/// From a person's id in the old table to that in the new one, where the two differ.
using NewIds = std::map<int, int>;

/// Makes a table anew in today's layout, and copies every column that the old one has.
template <class Record>
bool rebuild(Connection& connection, const schema::Table<Record>& table)
{
    const Result<QString> sources = schema::storedColumns(connection, table);
    if (!sources)
        return false;

    const QString copy = u"INSERT INTO %1 (%2) SELECT %3 FROM old%1 ORDER BY rowid"_qs.arg(
        table.name, table.columnNames().join(", "), *sources);
    return connection.run(u"ALTER TABLE %1 RENAME TO old%1"_qs.arg(table.name))
           && connection.run(table.createStatement()) && connection.run(copy)
           && connection.run("DROP TABLE old" + table.name);
}

/// The days' lists name persons by id, so each person keeps theirs wherever it is free.
Result<NewIds> moveStudies(Connection& connection)
{
    const QString copy = "INSERT INTO personas (id, nombre, estudiapublicacion, historia) "
                         "SELECT %1, CAST(nombre AS TEXT), CAST(notas1 AS TEXT), "
                         "CAST(notas2 AS TEXT) FROM estudiantes WHERE %2";
    // Nor may the id of a deleted person, which a day can still list, go to a new one.
    const QString keepUsedIds =
        "UPDATE sqlite_sequence SET seq = (SELECT max(seq) FROM sqlite_sequence "
        "WHERE name IN ('personas', 'estudiantes')) WHERE name = 'personas'";

    const Result<QStringList> taken = connection.column(
        "SELECT rowid FROM estudiantes WHERE rowid IN (SELECT id FROM personas) ORDER BY rowid");
    if (!taken || !connection.run(copy.arg("rowid", "rowid NOT IN (SELECT id FROM personas)"))
        || !connection.run(keepUsedIds))
        return failed;

    NewIds newIds;
    for (const QString& oldId : *taken) {
        const Result<QStringList> newId =
            connection.column(copy.arg("NULL", "rowid = ? RETURNING id"), {oldId});
        if (!newId)
            return failed;
        newIds[oldId.toInt()] = newId->value(0).toInt();
    }
    if (!connection.run("UPDATE personas SET estudiobiblico = '1'")
        || !connection.run("DROP TABLE estudiantes"))
        return failed;
    return newIds;
}

bool renumberStudies(Connection& connection, const NewIds& newIds)
{
    const auto renumber = [&](const DayData& day) {
        std::vector<int> ids = day.estudiantes;
        for (int& id : ids)
            id = newIds.contains(id) ? newIds.at(id) : id;
        return ids == day.estudiantes
               || connection.run("UPDATE period SET estudiantes = ? WHERE id = ?",
                                 {schema::encoded(ids), schema::encoded(day.id)});
    };
    const auto days = Rows(connection, schema::period).read();
    return days && std::ranges::all_of(*days, renumber);
}

} // namespace

Result<> Database::migrateOldDatabase()
{
    return transaction([this] {
        const Result<QStringList> oldStudies = connection_.column(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'estudiantes'");
        if (!oldStudies)
            return false;
        const Result<NewIds> newIds = oldStudies->isEmpty() ? NewIds() : moveStudies(connection_);
        return newIds && rebuild(connection_, schema::year) && rebuild(connection_, schema::period)
               && renumberStudies(connection_, *newIds);
    });
}

} // namespace tallyra
