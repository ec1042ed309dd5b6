#include "core/connection.h"

#include "core/lockWait.h"
#include "files/durableFile.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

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

sqlite3* handleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.isOpen() ? database.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

/// What is beside a database in SQLite's names for its log, the log's index and the journal.
Standing besideFile(const QString& file, const char* suffix)
{
    return standingAt(file + QLatin1String(suffix));
}

constexpr std::array besideSuffixes{"-wal", "-shm", "-journal"};

/// SQLite would follow a link in the place of its log, the log's index or its journal, and write
/// where it leads, or fail to open them with a cause that blames the folder. What stands there
/// instead of a file is named, and left as it is.
Result<> checkFilesBeside(const QString& file)
{
    for (const char* suffix : besideSuffixes) {
        if (besideFile(file, suffix) == Standing::other)
            return failure(Cause::notAFile, file + QLatin1String(suffix));
    }
    return done;
}

/// A way to read another program's database, log included, that takes no lock and makes, writes
/// and removes nothing: SQLite's file layer without locks, which opens the log for reading only,
/// and whose index of the log stays in memory, as it does under an exclusive lock.
const char* readerWithLog()
{
    static const char* const name = "tallyra-reader";
    static std::once_flag registered;
    std::call_once(registered, [] {
        sqlite3_vfs* const unlocked = sqlite3_vfs_find("unix-none");
        if (unlocked == nullptr)
            return;
        static sqlite3_vfs reader = *unlocked;
        static decltype(reader.xOpen) open = unlocked->xOpen;
        reader.zName = name;
        reader.pNext = nullptr;
        reader.xOpen = [](sqlite3_vfs* vfs, const char* file, sqlite3_file* into, int flags,
                          int* given) {
            flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE);
            return open(vfs, file, into, flags | SQLITE_OPEN_READONLY, given);
        };
        reader.xDelete = [](sqlite3_vfs* /*vfs*/, const char* /*file*/, int /*sync*/) {
            return SQLITE_IOERR_DELETE;
        };
        sqlite3_vfs_register(&reader, 0);
    });
    return sqlite3_vfs_find(name) != nullptr ? name : nullptr;
}

/// The tables of an SQLite file, read without a lock, without writing or making any file, since
/// the file may be another program's. With `log`, those that its log beside it holds too. None
/// when it cannot be read as one.
std::optional<QStringList> tablesOf(const QString& file, bool log, const QString& connectionName)
{
    const char* const reader = log ? readerWithLog() : nullptr;
    if (log && reader == nullptr)
        return std::nullopt;
    std::optional<QStringList> tables;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
        QUrl unchanged = QUrl::fromLocalFile(file);
        unchanged.setQuery(log ? u"vfs=%1&mode=ro"_s.arg(QLatin1String(reader)) : u"immutable=1"_s);
        database.setDatabaseName(unchanged.toString(QUrl::FullyEncoded));
        if (database.open()) {
            sqlite3* const handle = handleOf(database);
            QSqlQuery query(database);
            // Under an exclusive lock, which this reader does not really take, SQLite keeps the
            // index of the log in memory, and at the close it would fold the log into the file.
            const bool ready =
                !log
                || (handle != nullptr
                    && sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr)
                           == SQLITE_OK
                    && query.exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
            if (ready
                && query.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                              "GLOB 'sqlite_*'"_s)) {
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
    close();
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

    // SQLite makes the log's index at the first statement that reads under write-ahead logging.
    holdFilesBeside();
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
    // SQLite keeps the system's error of the call that failed on the connection, which later
    // calls of Qt's or of the system's leave alone. A connection that did not open has none.
    sqlite3* const handle = handleOf(database_);
    const int systemError = handle != nullptr ? sqlite3_system_errno(handle) : errno;
    return failure(causeOf(error, systemError), database_.databaseName());
}

Result<> Connection::open()
{
    const Result<OwnFile> place =
        ownFileAt(database_.databaseName(), [this](const QString& file) { return isOwn(file); });
    if (!place)
        return place.failure();
    if (const std::optional<SetAsideLink>& setAside = place->setAside; setAside && tell_)
        tell_(*setAside);
    if (Result<> beside = checkFilesBeside(place->file); !beside)
        return beside;
    // SQLite would make a new file that everyone may read. No file is opened when one is there.
    if (!makeFileIfMissing(place->file))
        return failureFromErrno(errno, place->file);
    // SQLite takes a file that may not be read for one that may not be written. Asked without
    // opening the file, which another connection may hold.
    if (Result<> readable = mayRead(place->file); !readable)
        return readable;
    // Closing any descriptor of a file drops all of the process's locks on it, and another program
    // that reads the database and closes it would then take itself for its last reader: fold the
    // log into the file and remove it, while the app goes on committing into a log that no longer
    // has a name. So while a connection holds the file, the app opens it through SQLite alone,
    // whatever name leads to it.
    hold(place->file);
    if (!database_.open()) {
        const Failed why = failureOf(database_.lastError());
        release();
        return why;
    }
    std::optional<QSqlError> error = makeCommitsLast(database_);
    holdFilesBeside();
    // The file in place of a link that was set aside goes on as the one that it replaces.
    for (qsizetype at = 0; place->setAside && !error && at < makeTables_.size(); ++at) {
        if (QSqlQuery query(database_); !query.exec(makeTables_[at]))
            error = query.lastError();
    }
    if (error) {
        const Failed why = failureOf(*error);
        close();
        return why;
    }
    return done;
}

Result<bool> Connection::isOwn(const QString& file) const
{
    if (ownTables_.isEmpty())
        return true;
    // A connection of the app's has it open, so it is the app's, and only SQLite may open it.
    if (const std::optional<FileId> id = regularFileAt(file); id && isHeldOpen(*id))
        return true;
    const Result<QByteArray> header = readFile(file, 16);
    if (!header)
        return header.failure();
    // A program that is running may hold tables in the log beside its file that the file does
    // not hold yet. Tables that the file holds in a log that is no file are unknown.
    const Standing log = besideFile(file, "-wal");
    if (log == Standing::other)
        return false;
    if (header->isEmpty())
        return log != Standing::file;
    if (*header != QByteArrayView("SQLite format 3\0", 16))
        return false;
    const std::optional<QStringList> tables =
        tablesOf(file, log == Standing::file, database_.connectionName() + u"-tables"_s);
    return tables && std::ranges::all_of(*tables, [this](const QString& table) {
               return ownTables_.contains(table);
           });
}

void Connection::hold(const QString& file)
{
    if (const std::optional<FileId> id = regularFileAt(file)) {
        holdOpen(*id);
        held_.push_back(*id);
    }
}

void Connection::holdFilesBeside()
{
    if (besideHeld_ || held_.empty())
        return;
    // The log's index holds the locks by which other programs see that the app reads the file.
    const QString file = database_.databaseName();
    const std::optional<QString> place = followLinks(file);
    if (!place || !regularFileAt(*place + u"-shm"_s))
        return;
    hold(*place + u"-shm"_s);
    hold(*place + u"-wal"_s);
    besideHeld_ = true;
}

void Connection::release()
{
    for (const FileId& file : held_)
        letGo(file);
    held_.clear();
    besideHeld_ = false;
}

void Connection::close()
{
    database_.close();
    release();
}

bool Connection::hasWritten() const
{
    sqlite3* const sqlite = handleOf(database_);
    int pages = 0;
    int most = 0;
    return sqlite != nullptr
           && sqlite3_db_status(sqlite, SQLITE_DBSTATUS_CACHE_WRITE, &pages, &most, 0) == SQLITE_OK
           && pages > 0;
}

} // namespace tallyra
