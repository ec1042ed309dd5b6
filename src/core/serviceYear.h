#pragma once

#include "core/preferences.h"
#include "core/records.h"

#include <QDate>

// The history of months, in service years that run from September to August.

namespace tallyra {

/// A month of the calendar.
struct YearMonth {
    int year = 0;
    int mes = 0;

    auto operator<=>(const YearMonth&) const = default;
};

/// As in "2017-2018".
[[nodiscard]] QString serviceYearLabel(int year, int month);
/// 1 for 1 September.
[[nodiscard]] int dayOfServiceYear(QDate date);

/// The stored months and, with the id 0, the month in progress if it has days. Oldest first.
[[nodiscard]] std::vector<MonthData>
history(std::vector<MonthData> stored, const std::vector<DayData>& days, const Preferences& prefs);

/// A row of the list of months.
struct HistoryRow {
    /// An index into the history.
    std::size_t record = 0;
    /// The row names the service year that begins, in the list, with that record.
    bool isHeading = false;

    bool operator==(const HistoryRow&) const = default;
};

[[nodiscard]] std::vector<HistoryRow> historyRows(const std::vector<MonthData>& history,
                                                  bool newestFirst);

struct YearTotals {
    MonthData sum;
    int mesesContados = 0;
    int latestMonth = 0;
};

/// Sums the service year of the latest record. The history must not be empty.
[[nodiscard]] YearTotals latestYearTotals(const std::vector<MonthData>& history);

/// The past months without a record, oldest first, from the start of the service year before last
/// month's. The month in progress is not among them.
[[nodiscard]] std::vector<YearMonth> monthsToAdd(const std::vector<MonthData>& stored,
                                                 const Preferences& prefs, QDate today);

} // namespace tallyra
