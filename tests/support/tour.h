#pragma once

#include "support/appDriver.h"

namespace tallyra {

/// A screen in a state worth looking at, and the way there from an app with the sample records.
struct TourStop {
    QString name;
    std::function<void(AppDriver&)> reach;
};

/// Every screen of the app. The gallery draws these, and tests check that their texts fit.
const std::vector<TourStop>& tour();

/// Believable records up to 15 March 2018: a month in progress, a history and some studies.
void storeSampleRecords(AppDriver& app);

} // namespace tallyra
