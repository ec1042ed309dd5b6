/*
 * Turns recorded time and an hour goal into the balance, pace, average and bar shares of a
 * GoalProgress. monthlyProgress and yearlyProgress each reduce their own calendar to a Standing,
 * and progressOf works out the rest for both. The matching hasMonthlyGoal or hasYearlyGoal must
 * hold first, since the goal's minutes are a divisor.
 */
#include "core/goal.h"

#include "core/day.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// Where a month or a year stands.
struct Standing {
    Time goal;
    Time done;
    Time expected;
    double elapsedShare;
    /// In days for a month, and in months for a year.
    int stepsCounted;
    // None for a month that is over or a year with no months left, and then no needed time is
    // given.
    std::optional<int> stepsLeft;
};

Time timeDone(const MonthData& totals, const Preferences& prefs)
{
    return prefs.ldc ? totals.time() + totals.extraTime() : totals.time();
}

// The last day of a running month leaves 0 steps, which must not become a divisor. Minutes that do
// not divide evenly are dropped.
Time dividedBy(Time time, int steps)
{
    return steps > 0 ? Time::ofMinutes(time.inMinutes() / steps) : Time();
}

// Halves round up: 64 minutes give 60, and 65 give 70.
Time toNearestTenMinutes(Time time)
{
    return Time::ofMinutes((time.inMinutes() + 5) / 10 * 10);
}

// A share under one percent draws as an empty bar, and one past the goal as a full bar.
double barShare(double share)
{
    return share < 0.01 ? 0 : std::min(share, 1.0);
}

GoalProgress progressOf(const Standing& standing)
{
    const auto [gap, exceeded] = timeDifference(standing.goal, standing.done);
    // The sign is taken before the rounding, so 3 minutes behind gives a pace of -0:00.
    const auto [lead, behind] = timeDifference(standing.done, standing.expected);
    GoalProgress progress{
        .balance = {gap, !exceeded},
        .pace = {toNearestTenMinutes(lead), behind},
        .elapsedShare = barShare(standing.elapsedShare),
        .doneShare = barShare(double(standing.done.inMinutes()) / standing.goal.inMinutes()),
    };
    // Without a recorded day or month there is neither an average nor a needed time.
    if (standing.stepsCounted > 0) {
        progress.average = dividedBy(standing.done, standing.stepsCounted);
        if (standing.stepsLeft && !exceeded)
            progress.needed = dividedBy(gap, *standing.stepsLeft);
    }
    return progress;
}

} // namespace

bool hasMonthlyGoal(const Preferences& prefs)
{
    return prefs.precuModePersonalActive && prefs.precuModePersonal > 0;
}

bool hasYearlyGoal(const Preferences& prefs)
{
    return prefs.precuModePersonalYearActive && prefs.precuModePersonalYear > 0;
}

GoalProgress monthlyProgress(const MonthData& totals, const Preferences& prefs, QDate today)
{
    const Time goal(prefs.precuModePersonal, 0);
    const bool aConsolidar = isMonthOver(prefs, today);
    const int days = daysInMonth(prefs.periodMonth, prefs.periodYear);
    // Today counts as elapsed. With a goal of 50 hours, day 10 of 30 expects 3000 * 10 / 30 = 1000
    // minutes, or 16:40.
    const int elapsed = aConsolidar ? days : today.day();
    return progressOf({
        .goal = goal,
        .done = timeDone(totals, prefs),
        .expected = Time::ofMinutes(int(qint64(goal.inMinutes()) * elapsed / days)),
        .elapsedShare = double(elapsed) / days,
        .stepsCounted = totals.diasservicio,
        .stepsLeft = aConsolidar ? std::nullopt : std::optional(days - elapsed),
    });
}

GoalProgress yearlyProgress(const YearTotals& totals, const Preferences& prefs, QDate today)
{
    // In every year, leap or not.
    constexpr double days = 366;
    const Time goal(prefs.precuModePersonalYear, 0);
    // A year that is over counts whole, however long ago it ended.
    const int elapsed = totals.year.daysPassedBy(today);
    // Counted from the latest month in the totals, not from today: at position 4, 8 months are
    // left.
    const int monthsLeft = 12 - totals.year.positionOf(totals.latestMonth);
    return progressOf({
        .goal = goal,
        .done = timeDone(totals.sum, prefs),
        .expected = Time::ofMinutes(int(goal.inMinutes() / days * elapsed)),
        .elapsedShare = elapsed / days,
        .stepsCounted = totals.mesesContados,
        .stepsLeft = monthsLeft > 0 ? std::optional(monthsLeft) : std::nullopt,
    });
}

QString withSign(SignedTime time)
{
    return (time.negative ? u'-' : u'+') + time.time.toString();
}

} // namespace tallyra
