#include "core/preferencesFile.h"

#include <QJsonDocument>
#include <cerrno>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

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

Result<std::optional<Preferences>> PreferencesFile::load(const QString& deviceLanguage)
{
    known_.reset();
    onDisk_.clear();
    damaged_ = false;
    loadedNone_ = false;
    if (const Result<> found = findFile(); !found) {
        if (found.failure().cause == Cause::notReadable)
            return found.failure();
        // Nothing is read through a link that could not be checked. A loop, or something that is
        // no file, is named by the first save.
        return std::optional<Preferences>();
    }
    known_ = regularFileAt(file_);
    if (known_) {
        // A file that could not be read may yet be sound, and is never taken for a damaged one.
        const Result<std::optional<QByteArray>> read = readWholeFile(file_, largestFile);
        if (!read)
            return read.failure();
        const std::optional<QByteArray>& bytes = *read;
        if (!bytes) {
            // Far larger than any that the app writes: not read, and set aside before a save.
            damaged_ = true;
            return std::optional<Preferences>();
        }
        onDisk_ = *bytes;
    }
    std::optional<Preferences> prefs = parsed(onDisk_, deviceLanguage);
    damaged_ = !prefs && known_;
    loadedNone_ = damaged_;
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
    if (Result<> found = findFile(); !found) {
        // Staged preferences could never take the place of a folder, say.
        if (found.failure().cause == Cause::notAFile)
            dropStaged();
        return found;
    }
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
    // The app stages a file of its own, never a link.
    const Result<std::optional<QByteArray>> read =
        readWholeFile(stagedPath(), largestFile, Links::notFollowed);
    if (!read)
        return std::nullopt;
    const std::optional<QByteArray>& bytes = *read;
    return bytes ? parsed(*bytes) : std::nullopt;
}

Result<> PreferencesFile::promoteStaged()
{
    if (!moveFile(stagedPath(), file_)) {
        const Failed why = failureFromErrno(errno, file_);
        if (why.cause == Cause::notAFile)
            dropStaged();
        return why;
    }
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
    const Result<OwnFile> found =
        ownFileAt(path_, [this](const QString& file) { return isOwn(file); });
    if (!found)
        return found.failure();
    file_ = found->file;
    if (const std::optional<SetAsideLink>& setAside = found->setAside) {
        known_.reset();
        onDisk_.clear();
        damaged_ = false;
        if (tell_)
            tell_(*setAside);
    }
    return done;
}

Result<bool> PreferencesFile::isOwn(const QString& file) const
{
    if (known_ && regularFileAt(file) == known_)
        return true;
    const Result<std::optional<QByteArray>> read = readWholeFile(file, largestFile);
    if (!read)
        return read.failure();
    const std::optional<QByteArray>& bytes = *read;
    if (!bytes)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    return document.isObject() && Preferences::arePreferences(document.object());
}

Result<> PreferencesFile::setAsideDamagedFile()
{
    if (const std::optional<FileId> found = regularFileAt(file_); found != known_) {
        // Not the file that was last read or written: one that was put in its place, say.
        known_ = found;
        if (found) {
            const Result<std::optional<QByteArray>> read = readWholeFile(file_, largestFile);
            // One that may not be read may still be sound.
            if (!read)
                return read.failure();
            const std::optional<QByteArray>& bytes = *read;
            damaged_ = !bytes || !parsed(*bytes);
        } else {
            damaged_ = false;
        }
    }
    if (!damaged_)
        return done;
    const std::optional<QString> now = setAside(file_);
    if (!now)
        return failureFromErrno(errno, file_);
    damaged_ = false;
    known_.reset();
    const SetAsidePreferences moved{*now, std::exchange(loadedNone_, false)};
    if (tellDamaged_)
        tellDamaged_(moved);
    return done;
}

} // namespace tallyra
