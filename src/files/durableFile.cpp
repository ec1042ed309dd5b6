#include "files/durableFile.h"

#include "files/privateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

/// Reads from where the file stands until its end or until `limit` bytes, when it is not negative.
/// False, with errno set, when a read fails.
bool readInto(int file, qint64 limit, QByteArray& bytes)
{
    std::array<char, 65536> buffer{};
    for (;;) {
        const qint64 wanted = limit < 0 ? qint64(buffer.size())
                                        : std::min(qint64(buffer.size()), limit - bytes.size());
        if (wanted <= 0)
            return true;
        const ssize_t read = ::read(file, buffer.data(), size_t(wanted));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        bytes.append(buffer.data(), read);
    }
}

/// All of an open file, when it is a regular one: empty when it is something else, and none
/// when it is larger than `largest`, which is not read at all. None with errno set when a read
/// fails, and with errno 0 when it is too large.
std::optional<QByteArray> wholeFile(int file, qint64 largest)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return std::nullopt;
    errno = 0;
    if (!S_ISREG(status.st_mode))
        return QByteArray();
    if (status.st_size > largest)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    // One byte more tells a file that has grown since.
    if (!readInto(file, largest + 1, bytes))
        return std::nullopt;
    errno = 0;
    if (bytes.size() > largest)
        return std::nullopt;
    return bytes;
}

struct HeldFiles {
    std::mutex mutex;
    std::vector<FileId> files;
};

HeldFiles& heldFiles()
{
    static HeldFiles held;
    return held;
}

/// Whether the file at the path is one that SQLite holds open for the app.
bool isHeld(const QString& path, Links links)
{
    struct stat status {};
    const QByteArray name = native(path);
    const int found = links == Links::follow ? ::stat(name.constData(), &status)
                                             : ::lstat(name.constData(), &status);
    return found == 0 && isHeldOpen({status.st_dev, status.st_ino});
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

void holdOpen(const FileId& file)
{
    HeldFiles& held = heldFiles();
    const std::scoped_lock lock(held.mutex);
    held.files.push_back(file);
}

void letGo(const FileId& file)
{
    HeldFiles& held = heldFiles();
    const std::scoped_lock lock(held.mutex);
    if (const auto at = std::ranges::find(held.files, file); at != held.files.end())
        held.files.erase(at);
}

bool isHeldOpen(const FileId& file)
{
    HeldFiles& held = heldFiles();
    const std::scoped_lock lock(held.mutex);
    return std::ranges::find(held.files, file) != held.files.end();
}

Result<QByteArray> readFile(const QString& path, qint64 limit)
{
    if (isHeld(path, Links::follow))
        return failure(Cause::locked, path);
    const int file = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return readFailureFromErrno(errno, path);
    QByteArray bytes;
    const bool read = readInto(file, limit, bytes);
    const int error = errno;
    ::close(file);
    if (!read)
        return readFailureFromErrno(error, path);
    return bytes;
}

Result<std::optional<QByteArray>> readWholeFile(const QString& path, qint64 largest, Links links)
{
    if (isHeld(path, links))
        return std::optional<QByteArray>();
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::notFollowed ? O_NOFOLLOW : 0);
    const int file = ::open(native(path).constData(), flags);
    if (file < 0 && errno == ELOOP && links == Links::notFollowed)
        return std::optional(QByteArray());
    if (file < 0)
        return readFailureFromErrno(errno, path);
    std::optional<QByteArray> bytes = wholeFile(file, largest);
    const int error = errno;
    ::close(file);
    if (!bytes && error != 0)
        return readFailureFromErrno(error, path);
    return bytes;
}

std::optional<FileId> regularFileAt(const QString& path)
{
    struct stat status {};
    if (::stat(native(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

Standing standingAt(const QString& path)
{
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        return Standing::nothing;
    if (!S_ISREG(status.st_mode))
        return Standing::other;
    return status.st_size > 0 ? Standing::file : Standing::emptyFile;
}

Result<> mayRead(const QString& path)
{
    if (::faccessat(AT_FDCWD, native(path).constData(), R_OK, AT_EACCESS) != 0)
        return readFailureFromErrno(errno, path);
    return done;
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

QByteArray readCache(const QString& path, qint64 largest)
{
    const QFileInfo place(path);
    const int folder = ::open(native(place.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return {};
    struct stat status {};
    if (::fstatat(folder, native(place.fileName()).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || isHeldOpen({status.st_dev, status.st_ino})) {
        ::close(folder);
        return {};
    }
    const int file = ::openat(folder, native(place.fileName()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    if (file < 0)
        return {};
    const std::optional<QByteArray> bytes = wholeFile(file, largest);
    ::close(file);
    return bytes.value_or(QByteArray());
}

bool writeCache(const QString& path, const QByteArray& bytes, qint64 largest)
{
    const QFileInfo place(path);
    if (!makePrivateFolder(place.absolutePath()))
        return false;
    const int folder = ::open(native(place.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const QByteArray name = native(place.fileName());
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && (!S_ISREG(status.st_mode) || status.st_size > largest)) {
        ::close(folder);
        return false;
    }
    const QByteArray staged = name + ".next";
    // What an earlier start left, a file or a link. A folder stays, and the file is not made.
    ::unlinkat(folder, staged.constData(), 0);
    const int file = ::openat(folder, staged.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, userOnly);
    bool written =
        file >= 0 && ownedByTheUserAlone(file) && writeAll(file, bytes) && ::fdatasync(file) == 0;
    if (file >= 0 && ::close(file) != 0)
        written = false;
    // Should a power cut lose the rename, the next start takes the earlier file, or renders
    // afresh: the folder needs no sync.
    written = written && ::renameat(folder, staged.constData(), folder, name.constData()) == 0;
    if (!written && file >= 0)
        ::unlinkat(folder, staged.constData(), 0);
    ::close(folder);
    return written;
}

} // namespace tallyra
