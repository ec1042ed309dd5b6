#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tallyra {

/// A temporary documents folder, read and written behind the app's back.
class Folder {
public:
    /// Given a path, it stands for that folder instead, and leaves it in place.
    explicit Folder(const QString& existing = {})
        : path_(existing.isEmpty() ? directory_.emplace().path() : existing)
    {}

    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] QString path(const QString& file) const { return path_ + '/' + file; }

    [[nodiscard]] QByteArray read(const QString& file) const;
    void write(const QString& file, const QByteArray& bytes) const;

    /// myprefs.json as it is on disk.
    [[nodiscard]] QJsonObject prefs() const;
    void writePrefs(const QJsonObject& prefs) const;

    /// Runs a statement on data.db, and gives the first column of its rows.
    QStringList sql(const QString& statement) const;
    /// Makes the database refuse every write to a table, or accept them again.
    void refuseWrites(const QString& table, bool refuse = true) const;
    /// Both files as version 1.0 left them in March 2018. Of three students, the second is deleted.
    void writeFilesOfVersion1() const;

private:
    std::optional<QTemporaryDir> directory_;
    QString path_;
};

} // namespace tallyra
