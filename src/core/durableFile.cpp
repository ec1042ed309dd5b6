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

/// A rename that fails with EEXIST rather than replace what is at `to`. Where the file system
/// cannot refuse that in the rename itself, the file gets the second name before it loses the
/// first.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Neither follows a link: the link itself gets the name.
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) != 0)
        return false;
    if (::unlink(from.constData()) != 0) {
        const int error = errno;
        ::unlink(to.constData());
        errno = error;
        return false;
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
    const std::optional<QString> link = setAside(path);
    if (!link)
        return failureFromErrno(errno, path);
    return OwnFile{path, SetAsideLink{*link, *target}};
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

std::optional<QString> setAside(const QString& path)
{
    // Far more than anyone keeps: past them, something other than the app makes them.
    constexpr int mostNames = 1000;
    const QByteArray from = native(path);
    for (int number = 1; number <= mostNames; ++number) {
        const QString name = number == 1 ? path + QStringLiteral(".bad")
                                         : path + QStringLiteral(".bad-") + QString::number(number);
        if (moveWithoutReplacing(from, native(name))) {
            syncFolderOf(name);
            return name;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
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
