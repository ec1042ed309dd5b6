#pragma once

#include "support/sampleRecords.h"

namespace tallyra {

/// A screen in a state worth looking at, and the way there from an app with the sample records.
struct TourStop {
    QString name;
    std::function<void(AppDriver&)> reach;
};

/// Every screen of the app. The gallery draws these, and tests check that their texts fit.
const std::vector<TourStop>& tour();

} // namespace tallyra
