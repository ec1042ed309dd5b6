/*
 * Runs a timer that is only a flag and a start hour and minute in the preferences. Elapsed time is
 * worked out anew from the clock on each call, with the date taken from the active day. Stopping
 * adds that time to the day, while discarding just clears the flag.
 */
#include "core/workTimer.h"

#include <cmath>

namespace tallyra {

bool canStartTimer(const Preferences& prefs, QDate today)
{
    return !prefs.isCounterActive && activeDate(prefs) == today;
}

void startTimer(Preferences& prefs, const QDateTime& now)
{
    prefs.isCounterActive = true;
    prefs.timeStartedAtHour = {.value = now.time().hour(), .isText = true};
    prefs.timeStartedAtMinute = {.value = now.time().minute(), .isText = true};
}

SignedTime elapsedTime(const Preferences& prefs, const QDateTime& now)
{
    const QTime clockTime(prefs.timeStartedAtHour.value, prefs.timeStartedAtMinute.value);
    QDateTime start(activeDate(prefs), clockTime);

    // When daylight saving ends an hour comes twice, and the stored start does not say which was
    // meant. It is the later one, unless that has not come yet.
    constexpr int hour = 3600;
    // An hour later the clock shows the same time only inside the repeated hour.
    if (const QDateTime later = start.addSecs(hour); later.time() == clockTime)
        start = later;
    if (const QDateTime earlier = start.addSecs(-hour); earlier.time() == clockTime && start > now)
        start = earlier;

    // Rounds down, so 30 seconds before the start gives -1 and counts as negative, not as 0.
    const double minutes = std::floor(double(start.secsTo(now)) / 60);
    return {Time::ofMinutes(int(std::min(std::abs(minutes), 60.0 * largestNumber))), minutes < 0};
}

bool isOverLimit(const Preferences& prefs, SignedTime elapsed)
{
    // Reaching the limit is enough: with 24, 23:59 passes and 24:00 is over.
    return elapsed.negative || elapsed.time.hours() >= prefs.maxCounterTime;
}

void stopTimerAdding(Preferences& prefs, Hours which, SignedTime elapsed)
{
    prefs.isCounterActive = false;
    if (elapsed.negative)
        return;
    setDayTime(prefs, which, dayTime(prefs, which) + elapsed.time);
    markChanged(prefs);
}

void discardTimer(Preferences& prefs)
{
    prefs.isCounterActive = false;
}

bool discardTimerOverLimit(Preferences& prefs, const QDateTime& now)
{
    if (!prefs.isCounterActive || !isOverLimit(prefs, elapsedTime(prefs, now)))
        return false;
    discardTimer(prefs);
    return true;
}

} // namespace tallyra
