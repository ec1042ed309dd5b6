#include "platform/documentsFolder.h"

#include "platform/privateFolder.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {

using namespace Qt::StringLiterals;

QString DocumentsFolder::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tallyra"_s;
}

DocumentsFolder::DocumentsFolder(const QString& path) : path_(path)
{
    // A folder that cannot be made or opened is reported when the database fails to open in it.
    makePrivateFolder(path);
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
