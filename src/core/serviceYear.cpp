#include "core/serviceYear.h"

#include "core/month.h"

namespace tallyra {
namespace {

constexpr int september = 9;

YearMonth monthOf(const MonthData& record)
{
    return {record.year, record.month};
}

/// The calendar year in which a month's service year begins.
int startYear(YearMonth month)
{
    return month.mes >= september ? month.year : month.year - 1;
}

QDate startOfServiceYear(QDate date)
{
    return {startYear({date.year(), date.month()}), september, 1};
}

} // namespace

QString serviceYearLabel(int year, int month)
{
    const int start = startYear({year, month});
    return QString::number(start) + '-' + QString::number(start + 1);
}

int dayOfServiceYear(QDate date)
{
    return int(startOfServiceYear(date).daysTo(date)) + 1;
}

std::vector<MonthData> history(std::vector<MonthData> stored, const std::vector<DayData>& days,
                               const Preferences& prefs)
{
    if (prefs.isPeriodActive && !days.empty()) {
        MonthData& live = stored.emplace_back(periodTotals(days));
        live.month = prefs.activeMonth;
        live.year = prefs.activeYear;
        live.precursor = prefs.precuMode;
    }
    std::ranges::stable_sort(stored, {}, monthOf);
    return stored;
}

std::vector<HistoryRow> historyRows(const std::vector<MonthData>& history, bool newestFirst)
{
    std::vector<HistoryRow> rows;
    std::optional<int> heading;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const std::size_t record = newestFirst ? history.size() - 1 - i : i;
        const int year = startYear(monthOf(history[record]));
        if (std::exchange(heading, year) != year)
            rows.push_back({.record = record, .isHeading = true});
        rows.push_back({.record = record});
    }
    return rows;
}

YearTotals latestYearTotals(const std::vector<MonthData>& history)
{
    const YearMonth latest = monthOf(history.back());
    YearTotals totals{.latestMonth = latest.mes};
    for (const MonthData& record : history) {
        if (startYear(monthOf(record)) == startYear(latest)) {
            addActivity(totals.sum, record);
            ++totals.mesesContados;
        }
    }
    return totals;
}

std::vector<YearMonth> monthsToAdd(const std::vector<MonthData>& stored, const Preferences& prefs,
                                   QDate today)
{
    const QDate lastMonth = today.addMonths(-1);
    const YearMonth inProgress{prefs.periodYear, prefs.periodMonth};

    std::vector<YearMonth> months;
    for (QDate first = startOfServiceYear(lastMonth).addYears(-1); first <= lastMonth;
         first = first.addMonths(1)) {
        const YearMonth month{first.year(), first.month()};
        const bool isInProgress = prefs.isPeriodActive && month == inProgress;
        if (!isInProgress && std::ranges::count(stored, month, monthOf) == 0)
            months.push_back(month);
    }
    return months;
}

} // namespace tallyra
