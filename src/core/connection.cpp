#include "core/connection.h"

#include "core/lockWait.h"
#include "files/durableFile.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// Under either journal, a commit is on the disk before it returns, and survives a power cut.
/// Write-ahead, it takes one sync. A file system without shared memory keeps the rollback journal,
/// whose deletion is the commit and must reach the folder too. Gives the error that kept it from
/// doing so, or none.
std::optional<QSqlError> makeCommitsLast(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    const bool writeAhead = query.exec(u"PRAGMA journal_mode = WAL"_s) && query.next()
                            && query.value(0).toString() == u"wal"_s;
    if (query.exec(writeAhead ? u"PRAGMA synchronous = FULL"_s : u"PRAGMA synchronous = EXTRA"_s))
        return std::nullopt;
    return query.lastError();
}

/// The cause of an error of SQLite, by its primary code. SQLite names a full disk only when the
/// system says so in a short write; for other failures of input or output the system's error number
/// tells.
Cause causeOf(const QSqlError& error, int systemError)
{
    constexpr int primaryCode = 0xff;
    switch (error.nativeErrorCode().toInt() & primaryCode) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
    // SQLITE_PROTOCOL: another program holds the locks of the log index.
    case 15:
        return Cause::locked;
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return Cause::notWritable;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Cause::damaged;
    case 13: // SQLITE_FULL
        return Cause::noSpace;
    case 10: // SQLITE_IOERR
        return failureFromErrno(systemError, {}).cause;
    default:
        return Cause::unknown;
    }
}

/// The tables of an SQLite file, read without a lock, a log or any other change, since the file
/// may be another program's. None when it cannot be read as one.
std::optional<QStringList> tablesOf(const QString& file, const QString& connectionName)
{
    std::optional<QStringList> tables;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
        QUrl unchanged = QUrl::fromLocalFile(file);
        unchanged.setQuery(u"immutable=1"_s);
        database.setDatabaseName(unchanged.toString(QUrl::FullyEncoded));
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB "
                           "'sqlite_*'"_s)) {
                tables.emplace();
                while (query.next())
                    tables->append(query.value(0).toString());
                if (query.lastError().isValid())
                    tables.reset();
            }
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return tables;
}

} // namespace

Connection::Connection(const QString& path, QStringList ownTables, QStringList makeTables)
    : database_(QSqlDatabase::addDatabase(u"QSQLITE"_s, QString::number(quintptr(this)))),
      ownTables_(std::move(ownTables)), makeTables_(std::move(makeTables))
{
    database_.setDatabaseName(path);
    // A file that another program has locked is reported at once rather than freezing the screen.
    database_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(lockWait.count()));
}

void Connection::loadDriver()
{
    const QString name = u"loadDriver"_s;
    std::ignore = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
    QSqlDatabase::removeDatabase(name);
}

Connection::~Connection()
{
    const QString name = database_.connectionName();
    database_ = {};
    QSqlDatabase::removeDatabase(name);
}

Result<int> Connection::run(const QString& sql, const QStringList& values, const RowReader& readRow)
{
    Result<int> result = execute(sql, values, readRow);
    if (!result)
        failure_ = result.failure();
    // A file that was read-only when it was opened stays so until it is opened again.
    if (!result && !inTransaction_)
        close();
    return result;
}

Result<int> Connection::execute(const QString& sql, const QStringList& values,
                                const RowReader& readRow)
{
    const LockWaitScope waitsForLocks;
    if (!database_.isOpen()) {
        if (const Result<> opened = open(); !opened)
            return opened.failure();
    }

    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return failureOf(query.lastError());
    // A null QString would bind as NULL.
    for (const QString& value : values)
        query.addBindValue(value.isNull() ? u""_s : value);
    if (!query.exec())
        return failureOf(query.lastError());

    while (readRow && query.next())
        readRow(query);
    if (query.lastError().isValid())
        return failureOf(query.lastError());
    return query.numRowsAffected();
}

Result<QStringList> Connection::column(const QString& sql, const QStringList& values)
{
    QStringList texts;
    const Result<int> ran =
        run(sql, values, [&](const QSqlQuery& row) { texts << row.value(0).toString(); });
    if (!ran)
        return ran.failure();
    return texts;
}

Result<> Connection::transaction(const std::function<bool()>& work)
{
    if (inTransaction_)
        return work() ? Result<>(done) : failure_;

    inTransaction_ = true;
    failure_ = {};
    const bool committed = run(u"BEGIN"_s) && work() && run(u"COMMIT"_s);
    inTransaction_ = false;
    // Closing rolls back whatever was not committed.
    if (!committed) {
        close();
        return failure_;
    }
    return done;
}

Failed Connection::failureOf(const QSqlError& error) const
{
    return failure(causeOf(error, errno), database_.databaseName());
}

Result<> Connection::open()
{
    const Result<OwnFile> place =
        ownFileAt(database_.databaseName(), [this](const QString& file) { return isOwn(file); });
    if (!place)
        return place.failure();
    if (const std::optional<SetAsideLink>& setAside = place->setAside; setAside && tell_)
        tell_(*setAside);
    // SQLite would make a new file that everyone may read.
    if (!makeFileIfMissing(place->file))
        return failureFromErrno(errno, place->file);
    // SQLite takes a file that may not be read for one that may not be written.
    if (const Result<QByteArray> readable = readFile(place->file, 0); !readable)
        return readable.failure();
    if (!database_.open())
        return failureOf(database_.lastError());
    std::optional<QSqlError> error = makeCommitsLast(database_);
    // The file in place of a link that was set aside goes on as the one that it replaces.
    for (qsizetype at = 0; place->setAside && !error && at < makeTables_.size(); ++at) {
        if (QSqlQuery query(database_); !query.exec(makeTables_[at]))
            error = query.lastError();
    }
    if (error) {
        const Failed why = failureOf(*error);
        database_.close();
        return why;
    }
    return done;
}

Result<bool> Connection::isOwn(const QString& file) const
{
    if (ownTables_.isEmpty())
        return true;
    const Result<QByteArray> header = readFile(file, 16);
    if (!header)
        return header.failure();
    if (header->isEmpty())
        return true;
    if (*header != QByteArrayView("SQLite format 3\0", 16))
        return false;
    const std::optional<QStringList> tables =
        tablesOf(file, database_.connectionName() + u"-tables"_s);
    return tables && std::ranges::all_of(*tables, [this](const QString& table) {
               return ownTables_.contains(table);
           });
}

void Connection::close()
{
    database_.close();
}

bool Connection::hasWritten() const
{
    const QVariant handle = database_.isOpen() ? database_.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* const sqlite = *static_cast<sqlite3* const*>(handle.constData());
    int pages = 0;
    int most = 0;
    return sqlite != nullptr
           && sqlite3_db_status(sqlite, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &most, 0) == SQLITE_OK
           && pages > 0;
}

} // namespace tallyra
