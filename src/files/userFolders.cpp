/*
 * Each call looks its folder up afresh, from the environment first and the home folder second, and
 * gives back a cleaned absolute path that it neither creates nor checks for existence.
 */
#include "files/userFolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <optional>

namespace tallyra {
namespace {

using namespace Qt::StringLiterals;

std::optional<QString> absoluteFolderIn(const char* variable)
{
    const QString folder = QFile::decodeName(qgetenv(variable));
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return std::nullopt;
    return QDir::cleanPath(folder);
}

QString homeFolder()
{
    if (std::optional<QString> home = absoluteFolderIn("HOME"))
        return *home;
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> texts{};
    // A zero result with a null found means that the user has no entry. entry.pw_dir points into
    // texts, so it is decoded while both still live.
    if (::getpwuid_r(::getuid(), &entry, texts.data(), texts.size(), &found) == 0
        && found != nullptr && entry.pw_dir != nullptr) {
        const QString home = QFile::decodeName(entry.pw_dir);
        if (QDir::isAbsolutePath(home))
            return QDir::cleanPath(home);
    }
    return u"/"_s;
}

QString userFolder(const char* variable, const QString& inHome)
{
    if (std::optional<QString> folder = absoluteFolderIn(variable))
        return *folder;
    // With / as the home folder, the join gives //.cache, which is cleaned to /.cache.
    return QDir::cleanPath(homeFolder() + u'/' + inHome);
}

} // namespace

QString dataHome()
{
    return userFolder("XDG_DATA_HOME", u".local/share"_s);
}

QString cacheHome()
{
    return userFolder("XDG_CACHE_HOME", u".cache"_s);
}

} // namespace tallyra
