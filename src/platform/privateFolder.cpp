#include "platform/privateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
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

/// Makes one folder in one that is there. The umask may take away more than the group's and the
/// others' rights, so the rights are set again on the folder that was made, never through a link
/// that took its place meanwhile.
bool makeOne(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), userOnly) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    const int descriptor =
        ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // A folder that the user may not enter or write is of no use to the folders below it.
    const bool own = ::fchmod(descriptor, userOnly) == 0;
    ::close(descriptor);
    sync(QFileInfo(folder).absolutePath());
    return own;
}

} // namespace

bool makePrivateFolder(const QString& path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         !QFileInfo(folder).isDir() && folder != u"/"_s; folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    return std::ranges::all_of(missing, makeOne);
}

} // namespace tallyra
