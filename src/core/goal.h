#pragma once

#include "core/serviceYear.h"

// Progress against the monthly and the yearly hour goal.

namespace tallyra {

struct GoalProgress {
    /// What is done less the goal. It is negative until the goal is exceeded, so also at 0:00.
    SignedTime balance;
    /// What is done less what an even spread expects by now, to the nearest ten minutes.
    SignedTime pace;
    /// For each day or month with a record.
    std::optional<Time> average;
    /// For each day or month that is left.
    std::optional<Time> needed;
    /// From 0 to 1.
    double elapsedShare = 0;
    double doneShare = 0;
};

[[nodiscard]] bool hasMonthlyGoal(const Preferences& prefs);
[[nodiscard]] bool hasYearlyGoal(const Preferences& prefs);

/// Each needs its goal to be set.
[[nodiscard]] GoalProgress monthlyProgress(const MonthData& totals, const Preferences& prefs,
                                           QDate today);
[[nodiscard]] GoalProgress yearlyProgress(const YearTotals& totals, const Preferences& prefs,
                                          QDate today);

/// As in "+1:10" and "-0:00".
[[nodiscard]] QString withSign(SignedTime time);

} // namespace tallyra
