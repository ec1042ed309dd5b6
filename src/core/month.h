#pragma once

#include "core/store.h"

#include <QDate>

// The rules of the month in progress: its totals and its closing.

namespace tallyra {

/// Adds the counts and both times of a day or a month to a sum. Studies do not add up.
void addActivity(MonthData& sum, const auto& record)
{
    sum.publicaciones = addCounts(sum.publicaciones, record.publicaciones);
    sum.videos = addCounts(sum.videos, record.videos);
    sum.revisitas = addCounts(sum.revisitas, record.revisitas);
    sum.setTime(sum.time() + record.time());
    sum.setExtraTime(sum.extraTime() + record.extraTime());
}

/// The figures of one day, in the form of a month's.
[[nodiscard]] MonthData activityOf(const DayData& day);
/// A person who was studied with on several days counts once.
[[nodiscard]] MonthData periodTotals(const std::vector<DayData>& rows);

[[nodiscard]] std::vector<DayData> sortedByDay(std::vector<DayData> days, bool newestFirst);

/// The text key of the notice that says why the month cannot be closed, if it cannot.
[[nodiscard]] std::optional<const char*> closingRefusal(const Preferences& prefs, QDate today);

/// Turns the stored days into the month's record, and makes today the active day. Gives the minutes
/// held back for the next month. On failure nothing has changed.
Result<int> closePeriod(Store& store, QDate today);

/// As in "March 2018".
[[nodiscard]] QString monthTitle(const Language& language, int month, int year);
/// Empty for the ordinary publisher, and for a mode that does not exist.
[[nodiscard]] QString modeName(const Language& language, int precuMode);
/// The name of the service mode under the month's title: only for the auxiliary, regular and
/// special pioneers, modes 2 to 5, and only while a month is in progress.
[[nodiscard]] QString monthSubtitle(const Language& language, const Preferences& prefs);

} // namespace tallyra
