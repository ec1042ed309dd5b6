#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

namespace tallyra {

/// A temporary documents folder, read and written behind the app's back.
class Folder {
public:
    [[nodiscard]] QString path() const { return directory_.path(); }
    [[nodiscard]] QString path(const QString& file) const { return directory_.filePath(file); }

    [[nodiscard]] QByteArray read(const QString& file) const;
    void write(const QString& file, const QByteArray& bytes) const;

    /// myprefs.json as it is on disk.
    [[nodiscard]] QJsonObject prefs() const;
    void writePrefs(const QJsonObject& prefs) const;

    /// Runs a statement on data.db, and gives the first column of its rows.
    QStringList sql(const QString& statement) const;
    /// Makes the database refuse every write to a table, or accept them again.
    void refuseWrites(const QString& table, bool refuse = true) const;

private:
    QTemporaryDir directory_;
};

} // namespace tallyra
