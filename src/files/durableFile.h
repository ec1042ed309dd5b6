#pragma once

#include "files/result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

namespace tallyra {

// Steps on files that hold through a kill and a power cut: whatever they change in a folder is
// synced with the folder before they return. What they create only the user may read and write.

/// Which file a path leads to, wherever its name is.
struct FileId {
    dev_t device{};
    ino_t inode{};
    bool operator==(const FileId&) const = default;
};

/// Where a chain of symbolic links ends: the path itself when it is no link, the place that a
/// dangling link names, and none for a loop.
[[nodiscard]] std::optional<QString> followLinks(const QString& path);

/// The regular file at the end of the path, if there is one.
[[nodiscard]] std::optional<FileId> regularFileAt(const QString& path);

/// What stands at the path itself, a link not followed.
enum class Standing { nothing, emptyFile, file, other };
[[nodiscard]] Standing standingAt(const QString& path);

/// Whether the user may read the file, asked without opening it, so that no lock of the
/// process's on it is dropped. Refused with the cause when not.
[[nodiscard]] Result<> mayRead(const QString& path);

/// A symbolic link in place of one of the app's files, moved aside since it led to something that
/// is not the app's.
struct SetAsideLink {
    /// Where the link is now.
    QString link;
    /// What it leads to, left as it is.
    QString target;
};

/// Where one of the app's files is read and written.
struct OwnFile {
    QString file;
    std::optional<SetAsideLink> setAside;
};

/// Whether a regular file that a link leads to is the app's own.
using OwnerTest = std::function<Result<bool>(const QString& file)>;

/// The file for a path where the app keeps one: the path itself, or where a symbolic link in its
/// place leads, when that is nothing yet or a regular file that `isOwn` takes for the app's. A
/// link to anything else is set aside (`setAside`), and the file is then the path itself. Refused
/// when the links lead round in a loop, and when something that is neither a regular file nor a
/// link is at the path.
[[nodiscard]] Result<OwnFile> ownFileAt(const QString& path, const OwnerTest& isOwn);

/// Marks a file that SQLite has open for a connection of the app, until `letGo`. SQLite's locks
/// on it tell other programs that the app reads it, and closing any descriptor of a file drops all
/// of the process's locks on it, by whatever name or link the file was reached. So no step of this
/// layer opens a file that is held: it is none of the files that they read or replace.
void holdOpen(const FileId& file);
void letGo(const FileId& file);
[[nodiscard]] bool isHeldOpen(const FileId& file);

/// As many of the file's first bytes as `limit` says. A file that is held open is refused as one
/// that another program holds.
[[nodiscard]] Result<QByteArray> readFile(const QString& path, qint64 limit);

/// Whether a read goes where a symbolic link in place of the file leads.
enum class Links { follow, notFollowed };

/// All of a regular file, unless it holds more than `largest` bytes or is held open (`holdOpen`):
/// then none of it is read, and the result is none. Something that is not a regular file reads as
/// empty, and so does a link that is not followed.
[[nodiscard]] Result<std::optional<QByteArray>> readWholeFile(const QString& path, qint64 largest,
                                                              Links links = Links::follow);

/// Makes a file of the bytes, in place of whatever was at the path, and never through a link.
[[nodiscard]] std::optional<FileId> writeNewFile(const QString& path, const QByteArray& bytes);

/// Makes an empty file, unless something is at the path already.
[[nodiscard]] bool makeFileIfMissing(const QString& path);

/// Moves what is at the path to the first free name beside it, of the path with ".bad" after it,
/// then ".bad-2", ".bad-3" and so on, and gives that name. What is at any of those names already
/// is never replaced, not even by a move that another program makes at the same moment.
[[nodiscard]] std::optional<QString> setAside(const QString& path);

/// Puts a file in the place of another of the same folder, in one step.
[[nodiscard]] bool moveFile(const QString& from, const QString& to);

/// False when there was nothing to remove.
bool removeFile(const QString& path);

// A cache is the app's own folder and a file in it, which are never taken where a symbolic link in
// their place leads. A link to the folder, or anything else that is no folder in its place, leaves
// the cache out of use; the folders above it are the user's to place.

/// What a cache file holds, or nothing when it is missing, no file, a link, held open or larger
/// than `largest`.
[[nodiscard]] QByteArray readCache(const QString& path, qint64 largest);
/// Puts the bytes in place of the cache file in one step, making the cache's folder if it is
/// missing. Only a regular file of at most `largest` bytes is replaced: anything else there, a link
/// too, is left as it is.
bool writeCache(const QString& path, const QByteArray& bytes, qint64 largest);

} // namespace tallyra
