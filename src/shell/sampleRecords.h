#pragma once

#include "core/store.h"

#include <QDate>

namespace tallyra {

/// Believable records up to a day, which becomes the active one: its month in progress, the eight
/// months before, and some studies. For pictures of the screens, on a store of their own. False
/// if a write failed.
[[nodiscard]] bool storeSampleRecords(Store& store, QDate today);

} // namespace tallyra
