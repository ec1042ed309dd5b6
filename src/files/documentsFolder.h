#pragma once

#include "files/result.h"

#include <QString>

namespace tallyra {

/// The folder that holds the user's records, made if need be and held against a second copy of
/// the app. The lock is the kernel's, on the folder itself: it needs no room on the disk, and it
/// ends with the process, however that ends. A symbolic link in its place is the user's choice of
/// a folder: the records go where it leads, and that folder keeps its rights.
class DocumentsFolder {
public:
    /// "tallyra" in the user's data folder.
    [[nodiscard]] static QString standardPath();

    explicit DocumentsFolder(const QString& path);
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;
    ~DocumentsFolder();

    [[nodiscard]] const QString& path() const { return path_; }
    /// Whether the folder is there, or why it could not be made.
    [[nodiscard]] const Result<>& made() const { return made_; }
    [[nodiscard]] bool isInUseElsewhere() const { return inUseElsewhere_; }

private:
    QString path_;
    Result<> made_ = done;
    int descriptor_ = -1;
    bool inUseElsewhere_ = false;
};

} // namespace tallyra
