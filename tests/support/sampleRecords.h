#pragma once

#include "support/appDriver.h"

namespace tallyra {

/// Believable records up to today: a month in progress, a history and some studies.
void storeSampleRecords(AppDriver& app);
/// What only the advanced mode shows: return visits, territories and a second language.
void storeAdvancedRecords(AppDriver& app);

} // namespace tallyra
