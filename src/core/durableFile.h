#pragma once

#include <QByteArray>
#include <QString>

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

/// Makes a file of the bytes, in place of whatever was at the path, and never through a link.
[[nodiscard]] std::optional<FileId> writeNewFile(const QString& path, const QByteArray& bytes);

/// Makes an empty file, unless something is at the path already.
[[nodiscard]] bool makeFileIfMissing(const QString& path);

/// Puts a file in the place of another of the same folder, in one step.
[[nodiscard]] bool moveFile(const QString& from, const QString& to);

/// False when there was nothing to remove.
bool removeFile(const QString& path);

} // namespace tallyra
