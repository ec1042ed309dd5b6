#pragma once

#include "core/day.h"

#include <QDateTime>

// The work timer is a start time in the preferences, so it runs on while the app does not.

namespace tallyra {

/// The timer starts only on today's date, and only once.
[[nodiscard]] bool canStartTimer(const Preferences& prefs, QDate today);
void startTimer(Preferences& prefs, const QDateTime& now);

/// Real time since the start minute began on the active day; negative if the clock was set back.
[[nodiscard]] SignedTime elapsedTime(const Preferences& prefs, const QDateTime& now);
[[nodiscard]] bool isOverLimit(const Preferences& prefs, SignedTime elapsed);

/// Stops the timer and adds to the working copy in one change, so that no time is added twice.
/// A negative time adds nothing.
void stopTimerAdding(Preferences& prefs, Hours which, SignedTime elapsed);
/// Stops the timer and adds nothing. The day stays as it was, saved or not.
void discardTimer(Preferences& prefs);
/// Discards a timer that has run past its limit, or from a moment that has not come yet. True
/// if it did, for the user is to be told.
[[nodiscard]] bool discardTimerOverLimit(Preferences& prefs, const QDateTime& now);

} // namespace tallyra
