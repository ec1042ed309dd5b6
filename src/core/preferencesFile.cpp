#include "core/preferencesFile.h"

#include <QFile>
#include <QJsonDocument>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<Preferences> parsed(const QByteArray& bytes, const QString& deviceLanguage = {})
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    return Preferences::fromJson(document.object(), deviceLanguage);
}

QByteArray bytesOf(const Preferences& prefs)
{
    return QJsonDocument(prefs.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

PreferencesFile::PreferencesFile(const QString& folder)
    : path_(folder + u"/myprefs.json"_s), file_(path_)
{}

std::optional<Preferences> PreferencesFile::load(const QString& deviceLanguage)
{
    std::ignore = findFile();
    known_ = regularFileAt(file_);
    onDisk_ = known_ ? contentsOf(file_) : QByteArray();
    std::optional<Preferences> prefs = parsed(onDisk_, deviceLanguage);
    damaged_ = !prefs && known_;
    return prefs;
}

Result<> PreferencesFile::save(const Preferences& prefs)
{
    if (bytesOf(prefs) == onDisk_) {
        dropStaged();
        return done;
    }
    if (Result<> staged = stage(prefs); !staged)
        return staged;
    return promoteStaged();
}

Result<> PreferencesFile::stage(const Preferences& prefs)
{
    if (Result<> found = findFile(); !found)
        return found;
    if (Result<> setAside = setAsideDamagedFile(); !setAside)
        return setAside;
    staged_ = bytesOf(prefs);
    // No need for an atomic write: a torn file is not JSON, and is then taken for none.
    stagedId_ = writeNewFile(stagedPath(), staged_);
    if (!stagedId_)
        return failureFromErrno(errno, stagedPath());
    return done;
}

std::optional<Preferences> PreferencesFile::loadStaged() const
{
    return regularFileAt(stagedPath()) ? parsed(contentsOf(stagedPath())) : std::nullopt;
}

Result<> PreferencesFile::promoteStaged()
{
    if (!moveFile(stagedPath(), file_))
        return failureFromErrno(errno, file_);
    known_ = stagedId_;
    onDisk_ = staged_;
    return done;
}

void PreferencesFile::dropStaged()
{
    removeFile(stagedPath());
}

Result<> PreferencesFile::findFile()
{
    // A link may be made, or led elsewhere, while the app runs.
    const std::optional<QString> file = followLinks(path_);
    if (file)
        file_ = *file;
    return doneIf(file.has_value());
}

Result<> PreferencesFile::setAsideDamagedFile()
{
    if (const std::optional<FileId> found = regularFileAt(file_); found != known_) {
        // Not the file that was last read or written: one that a new link leads to, say.
        known_ = found;
        damaged_ = found && !parsed(contentsOf(file_));
    }
    if (damaged_ && !moveFile(file_, file_ + u".bad"_s))
        return failureFromErrno(errno, file_);
    if (std::exchange(damaged_, false))
        known_.reset();
    return done;
}

} // namespace tallyra
