#include "core/connection.h"

#include <QSqlError>
#include <QVariant>

namespace tallyra {

Connection::Connection(const QString& path)
    : database_(QSqlDatabase::addDatabase("QSQLITE", QString::number(quintptr(this))))
{
    database_.setDatabaseName(path);
    // A file that another program has locked is reported at once rather than freezing the screen.
    database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
}

void Connection::loadDriver()
{
    const QString name = "loadDriver";
    std::ignore = QSqlDatabase::addDatabase("QSQLITE", name);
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
    const Result<int> result = execute(sql, values, readRow);
    // A file that was read-only when it was opened stays so until it is opened again.
    if (!result && !inTransaction_)
        close();
    return result;
}

Result<int> Connection::execute(const QString& sql, const QStringList& values,
                                const RowReader& readRow)
{
    if (!database_.isOpen() && !database_.open())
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

void Connection::close()
{
    database_.close();
}

} // namespace tallyra
