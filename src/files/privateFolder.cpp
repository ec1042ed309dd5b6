#include "files/privateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

constexpr mode_t userOnly = S_IRWXU;

void sync(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// The umask may take away more than the group's and the others' rights, the user's right to read
/// the folder too, so they are set without opening the folder to read it, and never through a
/// link that took its place meanwhile.
bool setRights(int above, const QByteArray& name)
{
    if (::fchmodat(above, name.constData(), userOnly, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    // Without /proc the C library cannot set them without following a link. Then a folder that
    // the user may read is opened, and the rights are set on what was opened.
    const int descriptor =
        ::openat(above, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool set = ::fchmod(descriptor, userOnly) == 0;
    ::close(descriptor);
    return set;
}

/// Makes one folder in one that is there.
Result<> makeOne(const QString& folder)
{
    const QFileInfo info(folder);
    // Enough to make a folder in, even one that the user may not read.
    const int above = ::open(QFile::encodeName(info.absolutePath()).constData(),
                             O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (above < 0)
        return failureFromErrno(errno, folder);
    const QByteArray name = QFile::encodeName(info.fileName());
    Result<> made = done;
    if (::mkdirat(above, name.constData(), userOnly) != 0) {
        const int error = errno;
        struct stat status {};
        if (error != EEXIST)
            made = failureFromErrno(error, folder);
        else if (::fstatat(above, name.constData(), &status, 0) != 0 || !S_ISDIR(status.st_mode))
            made = failure(Cause::notAFolder, folder);
    } else if (!setRights(above, name)) {
        // A folder that the user may not enter or write is of no use to the folders below it.
        made = failureFromErrno(errno, folder);
    } else {
        sync(info.absolutePath());
    }
    ::close(above);
    return made;
}

} // namespace

Result<> makePrivateFolder(const QString& path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         !QFileInfo(folder).isDir() && folder != u"/"_s; folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    for (const QString& folder : missing) {
        if (Result<> made = makeOne(folder); !made)
            return made;
    }
    return done;
}

} // namespace tallyra
