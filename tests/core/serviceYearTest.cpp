/*
 * Checks how months are grouped into service years that begin in September: the count of days, the
 * rows of the history, the totals of the latest year and the months still open to adding. Dates
 * for today are passed in, so the results don't depend on the clock. Most cases sit at the turn of
 * August to September, or at the turn of the calendar year.
 */
#include "core/serviceYear.h"

#include "testing.h"

namespace tallyra {
namespace {

TEST(ServiceYear, CountsItsRealDays)
{
    // The 122 is 30 + 31 + 30 + 31 days, September to December. The year ending in August 2020 has
    // 366 because it holds 29 February.
    const std::vector<std::pair<QDate, int>> cases{
        {{2018, 9, 1}, 1}, {{2019, 8, 31}, 365},  {{2020, 8, 31}, 366},
        {{2020, 9, 1}, 1}, {{2020, 12, 31}, 122}, {{2021, 1, 1}, 123},
    };
    for (const auto& [date, day] : cases) {
        const ServiceYear year = serviceYearOf({date.year(), date.month()}, 9);
        EXPECT_EQ(year.daysPassedBy(date), day) << testing::PrintToString(date);
    }
    EXPECT_EQ(serviceYearOf({2019, 9}, 9).length(), 366);
    EXPECT_EQ(serviceYearOf({2020, 9}, 9).length(), 365);
}

TEST(ServiceYear, GroupsTheHistoryAndSumsItsLatestYear)
{
    const std::vector<MonthData> months =
        history({{.month = 10, .year = 2017, .horas = 1, .minutos = 50},
                 {.month = 8, .year = 2017, .horas = 100},
                 {.month = 9, .year = 2017, .minutos = 20}},
                {}, Preferences::firstRun());
    // The months are given out of order, and history sorts them: 0 is August, 1 September, 2
    // October. A row marked true heads a year and carries the index of the first month listed
    // below it, so the heading of 2017-2018 is 1 in one order and 2 in the other.
    const std::vector<HistoryRow> oldestFirst{{0, true}, {0}, {1, true}, {1}, {2}};
    const std::vector<HistoryRow> newestFirst{{2, true}, {2}, {1}, {0, true}, {0}};
    EXPECT_EQ(historyRows(months, false), oldestFirst);
    EXPECT_EQ(historyRows(months, true), newestFirst);
    EXPECT_EQ(serviceYearLabel(2017, 8), "2016-2017");
    EXPECT_EQ(serviceYearLabel(2017, 9), "2017-2018");

    const YearTotals totals = latestYearTotals(months, Preferences::firstRun(), {2017, 11, 5});
    // 0:20 and 1:50 make 2:10; August's 100 hours belong to the year before.
    EXPECT_EQ(totals.sum.time(), Time(2, 10));
    EXPECT_EQ(totals.mesesContados, 2);
    EXPECT_EQ(totals.latestMonth, 10);
}

TEST(ServiceYear, ADamagedMonthIsListedButCountsInNoYear)
{
    const Preferences prefs = Preferences::firstRun();
    const QDate today(2018, 3, 15);
    const std::vector<MonthData> damaged{{.month = 13, .year = 2018, .horas = 100},
                                         {.month = 0, .year = 2019, .horas = 50}};
    std::vector<MonthData> months = damaged;
    months.push_back({.month = 10, .year = 2017, .horas = 1, .minutos = 50});
    months = history(months, {}, prefs);
    // Three records and two year headings.
    EXPECT_EQ(historyRows(months, false).size(), 5U);

    YearTotals totals = latestYearTotals(months, prefs, today);
    // The damaged records bear later years, yet October 2017 decides which year is the latest.
    EXPECT_EQ(totals.year.first, QDate(2017, 9, 1));
    EXPECT_EQ(totals.sum.time(), Time(1, 50));
    EXPECT_EQ(totals.mesesContados, 1);
    EXPECT_EQ(totals.latestMonth, 10);

    // Without another record, the year is today's and holds nothing.
    totals = latestYearTotals(history(damaged, {}, prefs), prefs, today);
    EXPECT_EQ(totals.year.first, QDate(2017, 9, 1));
    EXPECT_EQ(totals.sum.time(), Time());
    EXPECT_EQ(totals.mesesContados, 0);
    EXPECT_EQ(totals.latestMonth, 3);
}

TEST(ServiceYear, OffersPastMonthsThatHaveNoRecord)
{
    Preferences prefs = Preferences::firstRun();
    // Sums up the offer as its size, first month and last month. It needs at least one month on
    // offer, since front and back are undefined on an empty vector.
    const auto offered = [&](QDate today, const std::vector<MonthData>& stored = {}) {
        const std::vector<YearMonth> months = monthsToAdd(stored, prefs, today);
        return QString::asprintf("%zu: %d/%d to %d/%d", months.size(), months.front().mes,
                                 months.front().year, months.back().mes, months.back().year);
    };
    // The offer ends with the month before today's and starts one service year before the one that
    // month is in: 4 + 12 + 2 = 18.
    EXPECT_EQ(offered({2018, 3, 15}), "18: 9/2016 to 2/2018");
    EXPECT_EQ(offered({2018, 1, 1}), "16: 9/2016 to 12/2017");
    // August is the last month offered, so the start is still 2016. In October the last is
    // September, in a new service year, and the start moves on to 2017.
    EXPECT_EQ(offered({2018, 9, 20}), "24: 9/2016 to 8/2018");
    EXPECT_EQ(offered({2018, 10, 31}), "13: 9/2017 to 9/2018");
    // Without records this would be 14 months, 9/2017 to 10/2018; the stored ones fall at both
    // ends.
    EXPECT_EQ(offered({2018, 11, 10}, {{.month = 9, .year = 2017}, {.month = 10, .year = 2018}}),
              "12: 10/2017 to 9/2018");

    // The month of an open period is not offered: February drops out of the 18.
    prefs.isPeriodActive = true;
    prefs.periodMonth = 2;
    prefs.periodYear = 2018;
    EXPECT_EQ(offered({2018, 3, 15}), "17: 9/2016 to 1/2018");
}

} // namespace
} // namespace tallyra
