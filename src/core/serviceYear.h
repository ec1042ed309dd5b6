#pragma once

#include "core/preferences.h"
#include "core/records.h"

#include <QDate>

// The history of months, in service years.

namespace tallyra {

/// A month of the calendar.
struct YearMonth {
    int year = 0;
    int mes = 0;

    auto operator<=>(const YearMonth&) const = default;
};

/// Twelve months from a first one.
struct ServiceYear {
    QDate first;

    /// 365 or 366.
    [[nodiscard]] int length() const;
    /// From 1 on its first day to its length on its last and after it, and 0 before it.
    [[nodiscard]] int daysPassedBy(QDate date) const;
    /// From 1 for its first month to 12.
    [[nodiscard]] int positionOf(int month) const;
    [[nodiscard]] bool holds(YearMonth month) const;

    bool operator==(const ServiceYear&) const = default;
};

/// The service year that holds a month, when service years begin in `firstMonth`.
[[nodiscard]] ServiceYear serviceYearOf(YearMonth month, int firstMonth);
/// The month in which the service years of the year's figures begin: January when the preferences
/// say so, and otherwise September.
[[nodiscard]] int serviceYearFirstMonth(const Preferences& prefs);

/// As in "2017-2018". The list of months is grouped in years from September, whatever the figures
/// count from.
[[nodiscard]] QString serviceYearLabel(int year, int month);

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
    ServiceYear year;
    MonthData sum;
    int mesesContados = 0;
    int latestMonth = 0;
};

/// Sums the service year of the latest record. A record of a damaged month is listed but counts
/// in no year; without any other, this is today's year, with nothing in it.
[[nodiscard]] YearTotals latestYearTotals(const std::vector<MonthData>& history,
                                          const Preferences& prefs, QDate today);

/// The past months without a record, oldest first, from the start of the service year before last
/// month's. The month in progress is not among them.
[[nodiscard]] std::vector<YearMonth> monthsToAdd(const std::vector<MonthData>& stored,
                                                 const Preferences& prefs, QDate today);

} // namespace tallyra
