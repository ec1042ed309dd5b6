#pragma once

#include <QString>

namespace tallyra {

// The user's folders for data and for caches, as the XDG base directories give them: the folder
// that the variable names when that is an absolute path, and a relative one is ignored, as the
// rule asks; else the one in the home folder. The home folder is HOME when that is an absolute
// path, else the one that the system keeps for the user.

/// $XDG_DATA_HOME, or ~/.local/share.
[[nodiscard]] QString dataHome();
/// $XDG_CACHE_HOME, or ~/.cache.
[[nodiscard]] QString cacheHome();

} // namespace tallyra
