/*
 * Sorts months into twelve-month years and derives from them the list rows, the yearly sum and the
 * months still to add. The list, its labels and the months to add count from September, while the
 * sum follows the preferences. The functions that take a finished history expect the order that
 * history() gives, oldest first. Rows point into that list by index, so they hold only while it is
 * unchanged.
 */
#include "core/serviceYear.h"

#include "core/month.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {
namespace {

/// Where the list's years begin, and the figures' unless the preferences say otherwise.
constexpr int september = 9;

YearMonth monthOf(const MonthData& record)
{
    return {record.year, record.month};
}

/// The calendar year in which the service year of a month begins.
int startYear(YearMonth month, int firstMonth)
{
    // With a first month of 9, August 2018 gives 2017 and September 2018 gives 2018.
    return month.mes >= firstMonth ? month.year : month.year - 1;
}

} // namespace

int ServiceYear::length() const
{
    return int(first.daysTo(first.addYears(1)));
}

int ServiceYear::daysPassedBy(QDate date) const
{
    // The first day counts, hence the 1: the day before it gives -1 + 1 = 0.
    return std::clamp(int(first.daysTo(date)) + 1, 0, length());
}

int ServiceYear::positionOf(int month) const
{
    // The 12 keeps the remainder from going negative: from September, January gives (1 - 9 + 12) %
    // 12 + 1 = 5.
    return (month - first.month() + 12) % 12 + 1;
}

bool ServiceYear::holds(YearMonth month) const
{
    return serviceYearOf(month, first.month()) == *this;
}

ServiceYear serviceYearOf(YearMonth month, int firstMonth)
{
    return {QDate(startYear(month, firstMonth), firstMonth, 1)};
}

int serviceYearFirstMonth(const Preferences& prefs)
{
    return prefs.yearStartMonth == 1 ? 1 : september;
}

QString serviceYearLabel(int year, int month)
{
    const int start = startYear({year, month}, september);
    return QString::number(start) + u'-' + QString::number(start + 1);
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
    // Stable, so the month in progress, appended last, stays behind a stored record of the same
    // month.
    std::ranges::stable_sort(stored, {}, monthOf);
    return stored;
}

std::vector<HistoryRow> historyRows(const std::vector<MonthData>& history, bool newestFirst)
{
    std::vector<HistoryRow> rows;
    std::optional<int> heading;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const std::size_t record = newestFirst ? history.size() - 1 - i : i;
        const int year = startYear(monthOf(history[record]), september);
        // The empty optional equals no year, so the first row is a heading.
        if (std::exchange(heading, year) != year)
            rows.push_back({.record = record, .isHeading = true});
        rows.push_back({.record = record});
    }
    return rows;
}

YearTotals latestYearTotals(const std::vector<MonthData>& history, const Preferences& prefs,
                            QDate today)
{
    YearMonth latest{today.year(), today.month()};
    for (const MonthData& record : history) {
        // The last match wins, which is the latest month only because the history is sorted.
        if (record.hasRealMonth())
            latest = monthOf(record);
    }
    YearTotals totals{.year = serviceYearOf(latest, serviceYearFirstMonth(prefs)),
                      .latestMonth = latest.mes};
    for (const MonthData& record : history) {
        if (record.hasRealMonth() && totals.year.holds(monthOf(record))) {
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
    const QDate start = serviceYearOf({lastMonth.year(), lastMonth.month()}, september).first;
    // On 10 October 2018 this runs from September 2017 to September 2018, 13 months; a month
    // earlier it covers 24.
    for (QDate first = start.addYears(-1); first <= lastMonth; first = first.addMonths(1)) {
        const YearMonth month{first.year(), first.month()};
        const bool isInProgress = prefs.isPeriodActive && month == inProgress;
        if (!isInProgress && std::ranges::count(stored, month, monthOf) == 0)
            months.push_back(month);
    }
    return months;
}

} // namespace tallyra
