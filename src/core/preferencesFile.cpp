#include "core/preferencesFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tallyra {
namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<Preferences> parsed(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    return Preferences::fromJson(document.object());
}

QByteArray bytesOf(const Preferences& prefs)
{
    return QJsonDocument(prefs.toJson()).toJson(QJsonDocument::Compact);
}

/// QSaveFile's own commit ignores a failed flush or sync, which is how a full disk shows.
Result<> writeThrough(QFileDevice& file, const QByteArray& bytes)
{
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && ::fdatasync(file.handle()) == 0)
        return done;
    return failureFromErrno(errno, file.fileName());
}

/// Makes a rename in the folder last. Not every file system can, and then it is as good as it gets.
void syncFolder(const QString& path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// Unlike QFile::rename, this replaces the target, and in one step.
bool replace(const QString& target, const QString& source)
{
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData())
           == 0;
}

} // namespace

PreferencesFile::PreferencesFile(const QString& folder)
    : folder_(folder), path_(folder + "/myprefs.json"), stagedPath_(path_ + ".next")
{}

std::optional<Preferences> PreferencesFile::load()
{
    onDisk_ = contentsOf(path_);
    std::optional<Preferences> prefs = parsed(onDisk_);
    damaged_ = !prefs && QFile::exists(path_);
    return prefs;
}

Result<> PreferencesFile::save(const Preferences& prefs)
{
    const QByteArray bytes = bytesOf(prefs);
    if (bytes != onDisk_) {
        QSaveFile file(path_);
        if (Result<> setAside = setAsideDamagedFile(); !setAside)
            return setAside;
        if (Result<> written = writeThrough(file, bytes); !written)
            return written;
        if (!file.commit())
            return failureFromErrno(errno, path_);
        onDisk_ = bytes;
        syncFolder(folder_);
    }
    dropStaged();
    return done;
}

Result<> PreferencesFile::stage(const Preferences& prefs)
{
    staged_ = bytesOf(prefs);
    // No need for an atomic write: a torn file is not JSON, and is then taken for none.
    Result<> written = [this] {
        QFile file(stagedPath_);
        return writeThrough(file, staged_);
    }();
    if (!written)
        dropStaged();
    return written;
}

std::optional<Preferences> PreferencesFile::loadStaged() const
{
    return parsed(contentsOf(stagedPath_));
}

void PreferencesFile::promoteStaged()
{
    if (replace(path_, stagedPath_))
        onDisk_ = staged_;
}

void PreferencesFile::dropStaged()
{
    if (QFile::remove(stagedPath_))
        syncFolder(folder_);
}

Result<> PreferencesFile::setAsideDamagedFile()
{
    damaged_ = damaged_ && QFile::exists(path_) && !replace(path_ + ".bad", path_);
    if (damaged_)
        return failureFromErrno(errno, path_);
    return done;
}

} // namespace tallyra
