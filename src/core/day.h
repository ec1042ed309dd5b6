#pragma once

#include "core/store.h"
#include "core/time.h"

#include <QDate>

// The rules of the day being edited, the active day, and of its working copy in the preferences.

namespace tallyra {

/// The two times of a day: its hours, and those of the extra hours category.
enum class Hours { ordinary, extra };

[[nodiscard]] QDate activeDate(const Preferences& prefs);
[[nodiscard]] Time dayTime(const Preferences& prefs, Hours which);
/// Stops at 24:00.
void setDayTime(Preferences& prefs, Hours which, Time time);

/// The counts of a day.
enum class DayCount { placements, videos, returnVisits };

[[nodiscard]] int dayCount(const Preferences& prefs, DayCount which);
void setDayCount(Preferences& prefs, DayCount which, int value);

/// The row that the working copy stands for.
[[nodiscard]] DayData workingCopy(const Preferences& prefs);
/// Makes a date the active day, with every value zero and nothing to save.
void emptyWorkingCopy(Preferences& prefs, QDate date);
/// Makes a date the active day, with its stored values. A failed read changes nothing.
Result<> loadWorkingCopy(Store& store, QDate date);
/// The text key of the notice that says why the active day cannot be left, if it cannot.
[[nodiscard]] std::optional<const char*> dayChangeRefusal(const Preferences& prefs);
/// Loads a day that the user chose, and holds it for the day screen.
Result<> holdDay(Store& store, QDate date);
/// After any change of a value: unsaved, and held until it is saved.
void markChanged(Preferences& prefs);
/// Keeps the active day at the next entry, saved or not: before the studies are chosen, and when
/// the day screen is built anew.
void holdActiveDay(Preferences& prefs);
/// Whether the day screen is to save the working copy now: it is unsaved, and `autoSave` is on.
[[nodiscard]] bool isSaveDue(const Preferences& prefs);

/// How the day screen's calendar button opens the day picker.
enum class DayPickerOpening {
    /// While the timer runs.
    never,
    atOnce,
    /// The unsaved working copy would be lost, so the user is asked first.
    afterConfirmation,
};
[[nodiscard]] DayPickerOpening dayPickerOpening(const Preferences& prefs);
/// The direction is 1 or -1, and a time moves by `minutesSkip`. False for a count that would fall
/// below zero, and for a time that is at its end already.
[[nodiscard]] bool stepDayCount(Preferences& prefs, DayCount which, int direction);
[[nodiscard]] bool stepDayTime(Preferences& prefs, Hours which, int direction);

[[nodiscard]] bool isStudyTicked(const Preferences& prefs, int id);
/// Ticks or unticks a study. The day's list takes the order of the listed ones, and loses any
/// other.
void toggleStudy(Preferences& prefs, const std::vector<Persona>& listed, int id);
Result<bool> isWorkingCopyStored(Database& database, const Preferences& prefs);

/// Whether today lies outside the calendar month that `periodMonth` and `periodYear` name.
[[nodiscard]] bool isMonthOver(const Preferences& prefs, QDate today);
/// Whether the month in progress is over, and neither a held day nor the timer is still at work.
[[nodiscard]] bool isClosingReminderDue(const Preferences& prefs, QDate today);
/// Whether a date is a day of today's month that has not come yet, and so cannot be chosen.
[[nodiscard]] bool isLaterThisMonth(QDate date, QDate today);

/// The entry rule: keeps a held day, and otherwise takes today or, once the month in progress is
/// over, its last day. If that day cannot be read, the active day stays.
Result<> enterDay(Store& store, QDate today, bool keepDay);

/// Moves minutes held back at the last closing into a day, as far as the day has room.
struct Carry {
    Time time;
    int added;
    int left;
};

[[nodiscard]] constexpr Carry carryInto(Time day, int heldBack)
{
    const int added = std::min(heldBack, fullDay.inMinutes() - day.inMinutes());
    return {day.plusMinutes(added), added, heldBack - added};
}

/// What the user is to be told after a save.
struct DaySaved {
    std::optional<int> minutesAdded;
    bool fewerReturnVisitsThanStudies = false;
    bool activityWithoutTime = false;
};

/// Stores the working copy with any carried minutes, or deletes the row of an empty day, and makes
/// its month the month in progress. On failure nothing has changed.
Result<DaySaved> saveActiveDay(Store& store);

/// At start: makes the month in progress, and the active day, agree with the stored days.
Result<> reconcileMonthInProgress(Store& store);

/// "Today, 5 March 2018", "Yesterday, 4 March 2018" or "3 March 2018".
[[nodiscard]] QString dayTitle(const Language& language, QDate date, QDate today, QDate yesterday);
/// Empty for a date that does not exist.
[[nodiscard]] QString weekdayName(const Language& language, QDate date);
[[nodiscard]] QString ldcDisplayTitle(const Language& language, const QString& textoLDC);

} // namespace tallyra
