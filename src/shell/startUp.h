#pragma once

#include "shell/myGlobal.h"

namespace tallyra {

/// Opens the stored data, the store that `myGlobal` was made with, builds the shell round the
/// registered screens and goes to the day screen. False if the database cannot be used, or the
/// documents folder could not be made (as `documentsFolder` says): a notice then says why, and its
/// answer calls `giveUp`.
[[nodiscard]] bool startUp(MyGlobal& myGlobal, Store& store, const Action& giveUp,
                           const Result<>& documentsFolder = done);

} // namespace tallyra
