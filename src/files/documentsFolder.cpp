#include "files/documentsFolder.h"

#include "files/privateFolder.h"
#include "files/userFolders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyra {

using namespace Qt::StringLiterals;

QString DocumentsFolder::standardPath()
{
    return dataHome() + u"/tallyra"_s;
}

DocumentsFolder::DocumentsFolder(const QString& path) : path_(path), made_(makePrivateFolder(path))
{
    // A folder that cannot be opened is reported when the database fails to open in it.
    if (!made_)
        return;
    const QByteArray name = QFile::encodeName(path);
    descriptor_ = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool own = descriptor_ >= 0;
    if (!own)
        descriptor_ = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return;

    inUseElsewhere_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // The app's own folder is the user's alone. One that a link leads to keeps its rights.
    struct stat status {};
    if (own && !inUseElsewhere_ && ::fstat(descriptor_, &status) == 0)
        ::fchmod(descriptor_, status.st_mode & S_IRWXU);
}

DocumentsFolder::~DocumentsFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace tallyra
