#pragma once

#include "core/connection.h"
#include "core/schema.h"

#include <QJsonDocument>
#include <QVariant>

// Reads and writes the records of any table. Private to the database.

namespace tallyra::schema {

using namespace Qt::Literals::StringLiterals;

/// A condition on rows, and the values of its placeholders.
struct Where {
    QString condition = u"1"_s;
    QStringList values;
};

inline Where hasId(int id)
{
    return {u"id = ?"_s, {QString::number(id)}};
}

inline QString encoded(int number)
{
    return QString::number(number);
}

inline QString encoded(const QString& text)
{
    return trimText(text);
}

inline QString encoded(bool yes)
{
    return yes ? u"1"_s : u"0"_s;
}

/// A "1" or a "0" for each, the first first. None is the empty text.
template <std::size_t count>
QString encoded(const std::optional<std::bitset<count>>& ticks)
{
    if (!ticks)
        return {};
    QString text;
    for (std::size_t i = 0; i < count; ++i)
        text += (*ticks)[i] ? u'1' : u'0';
    return text;
}

inline QString encoded(const std::vector<int>& ids)
{
    return QString::fromUtf8(QJsonDocument(idsToJson(ids)).toJson(QJsonDocument::Compact));
}

inline void decode(const QString& stored, int& number)
{
    number = toNumber(stored);
}

inline void decode(const QString& stored, QString& text)
{
    text = stored;
}

/// Only "1" is true, as only "1" is listed among the studies.
inline void decode(const QString& stored, bool& yes)
{
    yes = stored == u"1";
}

/// A damaged text keeps what it holds: each place with a "1" is ticked, and any other place, or
/// one that the text is too short for, is not. Only the empty text is none.
template <std::size_t count>
void decode(const QString& stored, std::optional<std::bitset<count>>& ticks)
{
    if (stored.isEmpty()) {
        ticks.reset();
        return;
    }
    ticks.emplace();
    for (std::size_t i = 0; i < std::min(count, std::size_t(stored.size())); ++i)
        ticks->set(i, stored[qsizetype(i)] == u'1');
}

inline void decode(const QString& stored, std::vector<int>& ids)
{
    ids = idsFromJson(QJsonDocument::fromJson(stored.toUtf8()).array());
}

/// A select list that gives today's columns, in order and as text, from the table as it is stored,
/// with NULL for those that it lacks. "SELECT *" is no way out: Qt's driver overruns its row when
/// another program has changed the table since the last statement.
template <class Record>
Result<QString> storedColumns(Connection& connection, const Table<Record>& table,
                              std::optional<int> textsUpTo = {})
{
    return connection.column(u"SELECT lower(name) FROM pragma_table_info(?)"_s, {table.name})
        .map([&](const QStringList& stored) {
            QStringList columns = table.columnNames();
            for (QString& column : columns) {
                if (!stored.contains(column))
                    column = u"NULL"_s;
                else if (textsUpTo)
                    column = u"substr(CAST(%1 AS TEXT), 1, %2)"_s.arg(column).arg(*textsUpTo);
                else
                    column = u"CAST(%1 AS TEXT)"_s.arg(column);
            }
            return columns.join(u", ");
        });
}

/// The rows of one table that meet one condition.
template <class Record>
class Rows {
public:
    Rows(Connection& connection, const Table<Record>& table, Where where = {})
        : connection_(connection), table_(table), where_(std::move(where))
    {}

    /// A column that is NULL, or that the stored table lacks, reads as empty. With `textsUpTo`
    /// each text keeps only that many characters: enough to show, never to write back.
    Result<std::vector<Record>> read(std::optional<int> textsUpTo = {}) const
    {
        std::vector<Record> records;
        const auto readRow = [&](const QSqlQuery& row) { records.push_back(recordOf(row)); };
        const Result<QString> columns = storedColumns(connection_, table_, textsUpTo);
        if (!columns)
            return columns.failure();
        const Result<int> ran = connection_.run(
            statement(u"SELECT rowid, "_s + *columns + u" FROM %1"_s) + u" ORDER BY rowid"_s,
            where_.values, readRow);
        if (!ran)
            return ran.failure();
        return records;
    }

    Result<std::optional<Record>> first(std::optional<int> textsUpTo = {}) const
    {
        return read(textsUpTo).map([](const std::vector<Record>& records) {
            return records.empty() ? std::nullopt : std::optional(records.front());
        });
    }

    Result<int> count() const
    {
        return connection_.column(statement(u"SELECT count(*) FROM %1"_s), where_.values)
            .map([](const QStringList& answer) { return answer.value(0).toInt(); });
    }

    Result<bool> exist() const
    {
        return count().map([](int rows) { return rows > 0; });
    }

    Result<int> insert(const Record& record) const
    {
        const QStringList names = table_.columnNames();
        return connection_.run(
            u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table_.name, names.join(u", "),
                                                     QStringList(names.size(), u"?"_s).join(u", ")),
            valuesOf(record));
    }

    /// Overwrites every column but the kept one, and gives the number of rows.
    Result<int> update(const Record& record, const QString& keptColumn = {}) const
    {
        QStringList names = table_.columnNames();
        QStringList values = valuesOf(record);
        if (const auto kept = names.indexOf(keptColumn); kept >= 0) {
            names.removeAt(kept);
            values.removeAt(kept);
        }
        return connection_.run(statement(u"UPDATE %1 SET "_s + names.join(u" = ?, ") + u" = ?"_s),
                               values + where_.values);
    }

    /// Updates the rows or, when there are none, inserts one. Gives the number updated.
    Result<int> upsert(const Record& record, const QString& keptColumn = {}) const
    {
        Result<int> updated = update(record, keptColumn);
        if (!updated || *updated > 0)
            return updated;
        return insert(record).map([](int /*inserted*/) { return 0; });
    }

    /// Gives the number of rows.
    Result<int> remove() const
    {
        return connection_.run(statement(u"DELETE FROM %1"_s), where_.values);
    }

private:
    [[nodiscard]] QString statement(const QString& start) const
    {
        return start.arg(table_.name) + u" WHERE "_s + where_.condition;
    }

    [[nodiscard]] Record recordOf(const QSqlQuery& row) const
    {
        Record record{.id = row.value(0).toInt()};
        int place = 0;
        for (const auto& column : table_.columns) {
            const QString stored = row.value(++place).toString();
            std::visit([&](auto field) { decode(stored, record.*field); }, column.field);
        }
        return record;
    }

    [[nodiscard]] QStringList valuesOf(const Record& record) const
    {
        QStringList values;
        for (const auto& column : table_.columns)
            values << std::visit([&](auto field) { return encoded(record.*field); }, column.field);
        return values;
    }

    Connection& connection_;
    const Table<Record>& table_;
    Where where_;
};

} // namespace tallyra::schema
