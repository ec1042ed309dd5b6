#include "core/database.h"
#include "core/rows.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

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

    const QString copy = u"INSERT INTO %1 (%2) SELECT %3 FROM old%1 ORDER BY rowid"_s.arg(
        table.name, table.columnNames().join(u", "_s), *sources);
    return connection.run(u"ALTER TABLE %1 RENAME TO old%1"_s.arg(table.name))
           && connection.run(table.createStatement()) && connection.run(copy)
           && connection.run(u"DROP TABLE old"_s + table.name);
}

/// The days' lists name persons by id, so each person keeps theirs wherever it is free.
Result<NewIds> moveStudies(Connection& connection)
{
    const QString copy = u"INSERT INTO personas (id, nombre, estudiapublicacion, historia) "
                         u"SELECT %1, CAST(nombre AS TEXT), CAST(notas1 AS TEXT), "
                         u"CAST(notas2 AS TEXT) FROM estudiantes WHERE %2"_s;
    // Nor may the id of a deleted person, which a day can still list, go to a new one.
    const QString keepUsedIds =
        u"UPDATE sqlite_sequence SET seq = (SELECT max(seq) FROM sqlite_sequence "
        u"WHERE name IN ('personas', 'estudiantes')) WHERE name = 'personas'"_s;

    const Result<QStringList> taken = connection.column(
        u"SELECT rowid FROM estudiantes WHERE rowid IN (SELECT id FROM personas) ORDER BY rowid"_s);
    if (!taken || !connection.run(copy.arg(u"rowid"_s, u"rowid NOT IN (SELECT id FROM personas)"_s))
        || !connection.run(keepUsedIds))
        return failed;

    NewIds newIds;
    for (const QString& oldId : *taken) {
        const Result<QStringList> newId =
            connection.column(copy.arg(u"NULL"_s, u"rowid = ? RETURNING id"_s), {oldId});
        if (!newId)
            return failed;
        newIds[oldId.toInt()] = newId->value(0).toInt();
    }
    if (!connection.run(u"UPDATE personas SET estudiobiblico = ?"_s, {schema::encoded(true)})
        || !connection.run(u"DROP TABLE estudiantes"_s))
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
               || connection.run(u"UPDATE period SET estudiantes = ? WHERE id = ?"_s,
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
            u"SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'estudiantes'"_s);
        if (!oldStudies)
            return false;
        const Result<NewIds> newIds = oldStudies->isEmpty() ? NewIds() : moveStudies(connection_);
        return newIds && rebuild(connection_, schema::year) && rebuild(connection_, schema::period)
               && renumberStudies(connection_, *newIds);
    });
}

} // namespace tallyra
