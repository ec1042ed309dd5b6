#include "platform/documentsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

/// Makes the folder and those above it that are missing, so that a power cut keeps each of them.
void makeFolder(const QString& path)
{
    QStringList parents;
    for (QString folder = QDir::cleanPath(path); !QFileInfo::exists(folder) && folder != u"/"_s;) {
        folder = QFileInfo(folder).absolutePath();
        parents << folder;
    }
    QDir().mkpath(path);
    for (const QString& parent : parents) {
        const int descriptor =
            ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            ::fsync(descriptor);
            ::close(descriptor);
        }
    }
}

} // namespace

QString DocumentsFolder::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tallyra"_s;
}

DocumentsFolder::DocumentsFolder(const QString& path) : path_(path)
{
    // A folder that cannot be made or opened is reported when the database fails to open in it.
    makeFolder(path);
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
