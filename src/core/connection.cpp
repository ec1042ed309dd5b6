#include "core/connection.h"

#include "core/durableFile.h"

#include <QSqlError>
#include <QVariant>

namespace tallyra {
namespace {

/// Under either journal, a commit is on the disk before it returns, and survives a power cut.
/// Write-ahead, it takes one sync. A file system without shared memory keeps the rollback journal,
/// whose deletion is the commit and must reach the folder too.
bool makesCommitsLast(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    const bool writeAhead = query.exec("PRAGMA journal_mode = WAL") && query.next()
                            && query.value(0).toString() == "wal";
    return query.exec(writeAhead ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA");
}

} // namespace

Connection::Connection(const QString& path)
    : database_(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this))))
{
    database_.setDatabaseName(path);
    // A file that another program has locked is reported at once rather than freezing the screen.
    database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
}

Connection::~Connection()
{
    const QString name = database_.connectionName();
    database_ = {};
    QSqlDatabase::removeDatabase(name);
}

Result<int> Connection::run(const QString& sql, const QStringList& values, const RowReader& readRow)
{
    const Result<int> result = execute(sql, values, readRow);
    // A file that was read-only when it was opened stays so until it is opened again.
    if (!result && !inTransaction_)
        close();
    return result;
}

Result<int> Connection::execute(const QString& sql, const QStringList& values,
                                const RowReader& readRow)
{
    if (!database_.isOpen() && !open())
        return failed;

    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return failed;
    // A null QString would bind as NULL.
    for (const QString& value : values)
        query.addBindValue(value.isNull() ? u""_qs : value);
    if (!query.exec())
        return failed;

    while (readRow && query.next())
        readRow(query);
    if (query.lastError().isValid())
        return failed;
    return query.numRowsAffected();
}

Result<QStringList> Connection::column(const QString& sql, const QStringList& values)
{
    QStringList texts;
    if (!run(sql, values, [&](const QSqlQuery& row) { texts << row.value(0).toString(); }))
        return failed;
    return texts;
}

Result<> Connection::transaction(const std::function<bool()>& work)
{
    if (inTransaction_)
        return doneIf(work());

    inTransaction_ = true;
    const bool committed = run("BEGIN") && work() && run("COMMIT");
    inTransaction_ = false;
    // Closing rolls back whatever was not committed.
    if (!committed)
        close();
    return doneIf(committed);
}

bool Connection::open()
{
    // SQLite would make a new file that everyone may read.
    const std::optional<QString> file = followLinks(database_.databaseName());
    if (!file || !makeFileIfMissing(*file) || !database_.open())
        return false;
    if (makesCommitsLast(database_))
        return true;
    database_.close();
    return false;
}

void Connection::close()
{
    database_.close();
}

} // namespace tallyra
