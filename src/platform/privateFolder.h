#pragma once

#include <QString>

namespace tallyra {

/// Makes the folder and each folder above it that is missing, each open to the user alone
/// whatever the umask, and syncs the folder that holds each one, so that a power cut keeps it. A
/// folder that was already there is left as it is. Returns whether the folder is there.
bool makePrivateFolder(const QString& path);

} // namespace tallyra
