/*
 * Carries out each data function as a statement on one table, through a short-lived Rows object
 * built from the shared connection, a table description and, where needed, a condition. The row
 * counts that come back are turned into what callers see: Saved, Deleted, an id or a bool. A
 * failed statement passes through as a failed Result, while finding no row counts as success. The
 * list of tables behind forEachTable serves both the making of the file and the connection's test
 * of whether a linked file is the app's own.
 */
#include "core/database.h"

#include "core/rows.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

using schema::encoded;
using schema::hasId;
using schema::Rows;
using schema::Where;

namespace {

// The values stand in the order of the question marks, so a column added to the text needs its
// value in the same place.
Where onDay(int year, int month, int day)
{
    return {u"year = ? AND month = ? AND day = ?"_s, {encoded(year), encoded(month), encoded(day)}};
}

Where inMonth(int year, int month)
{
    return {u"year = ? AND month = ?"_s, {encoded(year), encoded(month)}};
}

template <class Value>
Where holds(const QString& column, const Value& value)
{
    // Only the value is bound. The column name becomes part of the SQL, so it has to be a constant
    // of the code and never a user's text.
    return {column + u" = ?"_s, {encoded(value)}};
}

// Studies and return visits share the table personas, and this flag alone tells them apart. A row
// whose flag is NULL would match neither condition.
const Where isStudy = holds(u"estudiobiblico"_s, true);
const Where isReturnVisit = holds(u"estudiobiblico"_s, false);

// An upsert reports the rows it updated, so 0 means that a new row was inserted.
Saved savedAs(int updatedRows)
{
    return updatedRows > 0 ? Saved::updated : Saved::inserted;
}

Deleted deletedAs(int rows)
{
    return rows > 0 ? Deleted::deleted : Deleted::nothing;
}

bool any(int rows)
{
    return rows > 0;
}

// Updates the row of that name or inserts one, then reads it back by the same condition, as the
// upsert gives no id. NOCASE folds only A to Z: "English" and "ENGLISH" share a row, "É" and "é"
// do not.
template <class Record>
Result<int> saveByName(Connection& connection, const schema::Table<Record>& table,
                       const QString& nameColumn, const QString& name, const Record& record)
{
    const Rows named(connection, table, {nameColumn + u" = ? COLLATE NOCASE"_s, {encoded(name)}});
    if (const Result<int> saved = named.upsert(record, nameColumn); !saved)
        return saved.failure();
    // Gives 0 when the read succeeds but finds no row.
    return named.first().map([](const std::optional<Record>& row) { return row ? row->id : 0; });
}

// Passes the record's own id back when a row matched, and 0 when none did, so that a missing row
// can be told from a failed statement.
template <class Record>
Result<int> updateById(Connection& connection, const schema::Table<Record>& table,
                       const Record& record)
{
    return Rows(connection, table, hasId(record.id)).update(record).map([&](int rows) {
        return rows > 0 ? record.id : 0;
    });
}

/// Runs the function on every table, in the order in which a new file gets them, until it fails.
bool forEachTable(const auto& function)
{
    return function(schema::year) && function(schema::period) && function(schema::personas)
           && function(schema::idiomas) && function(schema::territorios)
           && function(schema::subterritorios);
}

// A linked file with a table outside this list is taken for another program's and set aside. A new
// table therefore has to join forEachTable, and the name of a dropped one has to stay here.
QStringList tablesOfEveryVersion()
{
    // Versions 1.0 to 1.2 kept their studies in a table of their own.
    QStringList names{u"estudiantes"_s};
    // The function returns true so that the walk goes on to the last table.
    forEachTable([&](const auto& table) {
        names << table.name;
        return true;
    });
    return names;
}

QStringList statementsThatMakeTheTables()
{
    QStringList statements;
    forEachTable([&](const auto& table) {
        statements << table.createStatement();
        return true;
    });
    return statements;
}

} // namespace

Database::Database(const QString& path)
    : connection_(path, tablesOfEveryVersion(), statementsThatMakeTheTables())
{}

Result<> Database::openDatabase()
{
    // One transaction covers all the tables, so a failure partway leaves none of them half added.
    // The bool drops the cause of a failed statement, but the transaction reports it.
    return transaction([this] {
        return forEachTable(
            [this](const auto& table) { return bool(connection_.run(table.createStatement())); });
    });
}

Result<> Database::seedIdiomas(const Idioma& local)
{
    const Rows languages(connection_, schema::idiomas);
    // A failed read is returned as a failure and not taken for an empty table, which would add the
    // language a second time.
    const Result<bool> seeded = languages.exist();
    if (!seeded)
        return seeded.failure();
    if (*seeded)
        return done;
    return languages.insert(local).map([](int /*rows*/) { return done; });
}

void Database::dbMaintenance(Preferences& prefs)
{
    // SQLite answers with the single row "ok" for a sound file, and otherwise with rows that
    // describe the damage. In that case, or without an answer, no start is counted and nothing is
    // compacted.
    const Result<QStringList> check = connection_.column(u"PRAGMA integrity_check"_s);
    if (!check || !check->endsWith(u"ok"_s))
        return;

    // Counts up to the interval and then wraps to 0, which is when the work is due. With an
    // interval of 3 the counter goes 1, 2, 3, 0, so the work comes at every fourth start.
    const auto countStart = [](int& starts, int interval) {
        starts = starts >= interval ? 0 : starts + 1;
        return starts == 0;
    };
    // While dbBackup is on, only its counter moves: the file is not compacted here, and
    // arranquesLimpieza stands still.
    if (prefs.dbBackup > 0)
        countStart(prefs.arranquesBackup, prefs.dbBackup);
    else if (prefs.dbLimpieza > 0 && countStart(prefs.arranquesLimpieza, prefs.dbLimpieza))
        compact();
}

void Database::compact()
{
    // SQLite refuses VACUUM inside a transaction. That refusal is dropped like any other failure.
    std::ignore = connection_.run(u"VACUUM"_s);
}

void Database::beginLog()
{
    const Result<QStringList> journal = connection_.column(u"PRAGMA journal_mode"_s);
    if (!journal || journal->value(0) != u"wal"_s || connection_.hasWritten())
        return;
    // A commit that only sets the version number to itself still writes a page to the log.
    const Result<QStringList> version = connection_.column(u"PRAGMA user_version"_s);
    // Should it fail, the first commit of the run does this work, as it would have.
    if (version && !version->isEmpty())
        std::ignore =
            connection_.run(u"PRAGMA user_version = %1"_s.arg(version->constFirst().toInt()));
}

Result<std::vector<DayData>> Database::getDayData(int year, int month, int day)
{
    return Rows(connection_, schema::period, onDay(year, month, day)).read();
}

Result<std::vector<DayData>> Database::getTablaPeriod()
{
    return Rows(connection_, schema::period).read();
}

// The date of the arguments replaces the one in the record. If the two could differ, the update
// would find the row of one day and move it to another.
Result<Saved> Database::saveDayData(int year, int month, int day, DayData record)
{
    std::tie(record.year, record.month, record.day) = std::tuple(year, month, day);
    return Rows(connection_, schema::period, onDay(year, month, day)).upsert(record).map(savedAs);
}

Result<Deleted> Database::deleteDayData(int year, int month, int day)
{
    return Rows(connection_, schema::period, onDay(year, month, day)).remove().map(deletedAs);
}

Result<> Database::deleteAllDayData()
{
    // Without a condition, this removes every row of the table. Compacting follows only when that
    // worked, and its own outcome does not alter the result.
    if (const Result<int> removed = Rows(connection_, schema::period).remove(); !removed)
        return removed.failure();
    compact();
    return done;
}

Result<std::vector<MonthData>> Database::getTablaYear()
{
    return Rows(connection_, schema::year).read();
}

Result<std::optional<MonthData>> Database::getMonthData(int year, int month)
{
    return Rows(connection_, schema::year, inMonth(year, month)).first();
}

Result<Saved> Database::saveMonthData(int year, int month, MonthData record)
{
    std::tie(record.year, record.month) = std::tuple(year, month);
    return Rows(connection_, schema::year, inMonth(year, month)).upsert(record).map(savedAs);
}

Result<Deleted> Database::deleteMonthData(int year, int month)
{
    return Rows(connection_, schema::year, inMonth(year, month)).remove().map(deletedAs);
}

Result<int> Database::getNumberEstudiantes()
{
    return Rows(connection_, schema::personas, isStudy).count();
}

namespace {

// No length means that texts are read whole. With listed, each is cut at 2000 characters, which is
// why such a record must not be saved again.
std::optional<int> lengthOf(Database::Texts texts)
{
    switch (texts) {
    case Database::Texts::whole:
        return std::nullopt;
    case Database::Texts::listed:
        return Database::listedLength;
    }
    return std::nullopt;
}

} // namespace

Result<std::vector<Persona>> Database::getTablaEstudiantes(Texts texts)
{
    return Rows(connection_, schema::personas, isStudy).read(lengthOf(texts));
}

Result<std::vector<Persona>> Database::getTablaRevisitas(Texts texts)
{
    return Rows(connection_, schema::personas, isReturnVisit).read(lengthOf(texts));
}

Result<std::optional<Persona>> Database::getPersona(int id, Texts texts)
{
    return Rows(connection_, schema::personas, hasId(id)).first(lengthOf(texts));
}

// Inserts without first looking for a matching row, unlike the saves of days and months, so
// success can only mean inserted.
Result<Saved> Database::saveNewPersona(const Persona& record)
{
    return Rows(connection_, schema::personas).insert(record).map([](int /*rows*/) {
        return Saved::inserted;
    });
}

// The row is chosen by the id argument, not by the id inside the record.
Result<bool> Database::updatePersona(int id, const Persona& record)
{
    return Rows(connection_, schema::personas, hasId(id)).update(record).map(any);
}

Result<Deleted> Database::deleteEstudiante(int id)
{
    return Rows(connection_, schema::personas, hasId(id)).remove().map(deletedAs);
}

// Reads all stored days and searches them in memory, as each day keeps its studies as a list of
// ids. The cost grows with the number of days.
Result<bool> Database::ifEstudianteUsed(int id)
{
    return getTablaPeriod().map([id](const std::vector<DayData>& days) {
        return std::ranges::any_of(
            days, [id](const DayData& day) { return std::ranges::count(day.estudiantes, id) > 0; });
    });
}

Result<std::vector<Idioma>> Database::idiomas()
{
    return Rows(connection_, schema::idiomas).read();
}

Result<int> Database::saveNewIdioma(const Idioma& record)
{
    return saveByName(connection_, schema::idiomas, u"nombreidioma"_s, record.nombreidioma, record);
}

Result<int> Database::updateIdioma(const Idioma& record)
{
    return updateById(connection_, schema::idiomas, record);
}

Result<bool> Database::ifIdiomaUsed(int id)
{
    return Rows(connection_, schema::personas, holds(u"idioma"_s, id)).exist();
}

// Does not ask ifIdiomaUsed itself. A caller that wants no person left with the id of a missing
// language has to ask first.
Result<bool> Database::deleteIdioma(int id)
{
    return Rows(connection_, schema::idiomas, hasId(id)).remove().map(any);
}

Result<std::vector<Territorio>> Database::territorios()
{
    return Rows(connection_, schema::territorios).read();
}

Result<int> Database::saveNewTerritorio(const Territorio& record)
{
    return saveByName(connection_, schema::territorios, u"nombre"_s, record.nombre, record);
}

Result<int> Database::updateTerritorio(const Territorio& record)
{
    return updateById(connection_, schema::territorios, record);
}

Result<bool> Database::ifTerritorioUsed(int id)
{
    Result<bool> byPerson = Rows(connection_, schema::personas, holds(u"territorio"_s, id)).exist();
    // A failure and a yes both end the search here. Treating a failed read as a no could let a
    // territory in use be deleted.
    if (!byPerson || *byPerson)
        return byPerson;
    return Rows(connection_, schema::subterritorios, holds(u"idterritorio"_s, id)).exist();
}

Result<bool> Database::deleteTerritorio(int id)
{
    return Rows(connection_, schema::territorios, hasId(id)).remove().map(any);
}

} // namespace tallyra
