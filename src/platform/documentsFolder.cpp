#include "platform/documentsFolder.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {

QString DocumentsFolder::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tallyra";
}

DocumentsFolder::DocumentsFolder(const QString& path) : path_(path)
{
    // A folder that cannot be made or opened is reported when the database fails to open in it.
    QDir().mkpath(path);
    descriptor_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return;

    inUseElsewhere_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    struct stat status {};
    if (!inUseElsewhere_ && ::fstat(descriptor_, &status) == 0)
        ::fchmod(descriptor_, status.st_mode & S_IRWXU);
}

DocumentsFolder::~DocumentsFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace tallyra
