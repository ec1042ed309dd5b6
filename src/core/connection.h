#pragma once

#include "files/durableFile.h"
#include "files/result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <vector>

namespace tallyra {

/// The one connection to an SQLite file. It opens itself whenever it is needed.
class Connection {
public:
    using RowReader = std::function<void(const QSqlQuery&)>;

    /// When `ownTables` names tables, a symbolic link in place of the file is followed only to a
    /// file that is empty or holds no other tables: a link to anything else is set aside, and a
    /// file of the connection's own is made in its place, with the tables that `makeTables` make.
    explicit Connection(const QString& path, QStringList ownTables = {},
                        QStringList makeTables = {});
    /// Loads the SQLite driver, which the first connection would otherwise wait for. Any thread
    /// may do it.
    static void loadDriver();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Runs a statement with every value bound as text, and gives the number of rows it changed.
    Result<int> run(const QString& sql, const QStringList& values = {},
                    const RowReader& readRow = {});
    /// The first column of every row, as text.
    Result<QStringList> column(const QString& sql, const QStringList& values = {});
    /// All of the work takes effect, or none of it. Inside another transaction it is part of that.
    /// When the work fails, the cause is that of the statement that failed last.
    Result<> transaction(const std::function<bool()>& work);
    void close();
    /// Whether a commit has written to the file, or to its log, since the file was opened.
    [[nodiscard]] bool hasWritten() const;
    /// Told of each link that is set aside.
    void onLinkSetAside(std::function<void(const SetAsideLink&)> tell) { tell_ = std::move(tell); }

private:
    Result<> open();
    Result<int> execute(const QString& sql, const QStringList& values, const RowReader& readRow);
    [[nodiscard]] Failed failureOf(const QSqlError& error) const;
    [[nodiscard]] Result<bool> isOwn(const QString& file) const;
    /// Marks the file, when it is there, as one that SQLite holds open (`holdOpen`), until
    /// `release`.
    void hold(const QString& file);
    /// Marks the log and its index too, once SQLite has made them.
    void holdFilesBeside();
    void release();

    QSqlDatabase database_;
    std::vector<FileId> held_;
    bool besideHeld_ = false;
    bool inTransaction_ = false;
    /// That of the latest statement that failed.
    Failed failure_;
    QStringList ownTables_;
    QStringList makeTables_;
    std::function<void(const SetAsideLink&)> tell_;
};

} // namespace tallyra
