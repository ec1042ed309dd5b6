#pragma once

#include "files/result.h"

#include <QString>

namespace tallyra {

/// Makes the folder and each folder above it that is missing, each open to the user alone
/// whatever the umask, and syncs the folder that holds each one, so that a power cut keeps it. A
/// folder that was already there, or a link to one, is left as it is. Fails with the cause of the
/// first folder that could not be made: something else in its place, a place that may only be
/// read, or one that the user may not write.
Result<> makePrivateFolder(const QString& path);

} // namespace tallyra
