#include "core/durableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {
namespace {

constexpr mode_t userOnly = S_IRUSR | S_IWUSR;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

/// Makes the folder's list of names last. Not every file system can, and then it is as good as
/// it gets.
void syncFolderOf(const QString& path)
{
    const int folder =
        ::open(native(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool writeAll(int file, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + at, size_t(bytes.size() - at));
        if (written < 0 && errno != EINTR)
            return false;
        at += std::max<ssize_t>(written, 0);
    }
    return true;
}

/// The umask may take away more than the group's and the others' rights.
bool ownedByTheUserAlone(int file)
{
    return ::fchmod(file, userOnly) == 0;
}

} // namespace

std::optional<QString> followLinks(const QString& path)
{
    QString at = path;
    // As many links as the kernel follows before it takes them for a loop.
    for (int links = 0; links <= 40; ++links) {
        std::array<char, PATH_MAX> target{};
        const ssize_t size = ::readlink(native(at).constData(), target.data(), target.size());
        if (size < 0)
            return at;
        if (size_t(size) == target.size())
            return std::nullopt;
        const QString next = QFile::decodeName(QByteArray(target.data(), size));
        at = QDir::cleanPath(QDir(folderOf(at)).absoluteFilePath(next));
    }
    return std::nullopt;
}

Result<OwnFile> ownFileAt(const QString& path, const OwnerTest& isOwn)
{
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        return errno == ENOENT ? Result<OwnFile>(OwnFile{path}) : failureFromErrno(errno, path);
    if (!S_ISLNK(status.st_mode)) {
        if (!S_ISREG(status.st_mode))
            return failure(Cause::notAFile, path);
        return OwnFile{path};
    }

    const std::optional<QString> target = followLinks(path);
    if (!target)
        return failure(Cause::linkLoop, path);
    if (::stat(native(*target).constData(), &status) != 0) {
        // A dangling link: the file is made where it leads.
        if (errno == ENOENT)
            return OwnFile{*target};
        return failureFromErrno(errno, *target);
    }
    if (S_ISREG(status.st_mode)) {
        const Result<bool> own = isOwn(*target);
        if (!own)
            return own.failure();
        if (*own)
            return OwnFile{*target};
    }

    // Neither written nor moved: it is not the app's, and may be outside its folder.
    const QString setAside = path + QStringLiteral(".bad");
    if (!moveFile(path, setAside))
        return failureFromErrno(errno, path);
    return OwnFile{path, SetAsideLink{setAside, *target}};
}

Result<QByteArray> readFile(const QString& path, qint64 limit)
{
    const int file = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return readFailureFromErrno(errno, path);
    QByteArray bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const qint64 wanted = limit < 0 ? qint64(buffer.size())
                                        : std::min(qint64(buffer.size()), limit - bytes.size());
        if (wanted <= 0)
            break;
        const ssize_t read = ::read(file, buffer.data(), size_t(wanted));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            const Failed why = readFailureFromErrno(errno, path);
            ::close(file);
            return why;
        }
        if (read == 0)
            break;
        bytes.append(buffer.data(), read);
    }
    ::close(file);
    return bytes;
}

std::optional<FileId> regularFileAt(const QString& path)
{
    struct stat status {};
    if (::stat(native(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

std::optional<FileId> writeNewFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = native(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return std::nullopt;
    const int file =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, userOnly);
    if (file < 0)
        return std::nullopt;

    struct stat status {};
    // A full disk shows in the write or in the sync.
    const bool written = ownedByTheUserAlone(file) && writeAll(file, bytes)
                         && ::fdatasync(file) == 0 && ::fstat(file, &status) == 0;
    if (::close(file) != 0 || !written) {
        const int error = errno;
        ::unlink(name.constData());
        errno = error;
        return std::nullopt;
    }
    syncFolderOf(path);
    return FileId{status.st_dev, status.st_ino};
}

bool makeFileIfMissing(const QString& path)
{
    const int file =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, userOnly);
    if (file < 0)
        return errno == EEXIST;
    const bool made = ownedByTheUserAlone(file) && ::fsync(file) == 0;
    if (::close(file) != 0 || !made) {
        const int error = errno;
        ::unlink(native(path).constData());
        errno = error;
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool moveFile(const QString& from, const QString& to)
{
    if (std::rename(native(from).constData(), native(to).constData()) != 0)
        return false;
    syncFolderOf(to);
    return true;
}

bool removeFile(const QString& path)
{
    if (::unlink(native(path).constData()) != 0)
        return false;
    syncFolderOf(path);
    return true;
}

} // namespace tallyra
