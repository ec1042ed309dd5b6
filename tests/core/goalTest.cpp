/*
 * Checks the figures shown for progress towards a monthly and a yearly goal. The fixture holds
 * preferences for March 2018, and its helpers build totals from a logged time and pass them on
 * with a date. Most results are compared as one line of text with four figures, so a case reads as
 * a row. Tests that change the goal or the first month of the year do so on the fixture's own
 * preferences, which are new for each test.
 */
#include "core/goal.h"

#include "testing.h"

namespace tallyra {
namespace {

/// The balance, the pace, the average and what is needed.
QString figuresOf(const GoalProgress& progress)
{
    // An absent figure reads "none", which keeps it apart from a figure of 0:00.
    const auto orNone = [](std::optional<Time> time) { return time ? time->toString() : "none"; };
    return QStringList{withSign(progress.balance), withSign(progress.pace),
                       orNone(progress.average), orNone(progress.needed)}
        .join(' ');
}

struct Goal : testing::Test {
    Goal()
    {
        prefs.periodYear = 2018;
        prefs.periodMonth = 3;
    }

    // The extra hour in horas2 is in each month built here, but counts only once ldc is set.
    [[nodiscard]] GoalProgress month(Time logged, int days, QDate today) const
    {
        return monthlyProgress({.horas = logged.hours(),
                                .minutos = logged.minutes(),
                                .diasservicio = days,
                                .horas2 = 1},
                               prefs, today);
    }

    /// Over four months, on the 122nd day.
    [[nodiscard]] GoalProgress year(Time logged, int latestMonth) const
    {
        // Months from September on fall in 2017 and the earlier ones in 2018, so that with the
        // default first month each case lies in the year that began in September 2017.
        const YearMonth latest{latestMonth >= 9 ? 2017 : 2018, latestMonth};
        return yearlyProgress({serviceYearOf(latest, serviceYearFirstMonth(prefs)),
                               {.horas = logged.hours(), .minutos = logged.minutes()},
                               4,
                               latestMonth},
                              prefs, {2017, 12, 31});
    }

    /// The goals are 20 and 120 hours.
    Preferences prefs = Preferences::firstRun();
};

TEST_F(Goal, OfTheMonth)
{
    const QDate tenth(2018, 3, 10);
    // By the tenth, 20 hours * 10 / 31 = 6:27 is due, so 5:00 is 1:27 behind, and the pace shows
    // it to the nearest ten minutes as -1:30. The average is 5:00 / 4 days = 1:15. What is needed
    // is the missing 15:00 over the 21 days left, 0:42 with the fraction dropped. It is 0:00 on
    // the last day and none once the month is over or the goal is passed.
    const std::vector<std::tuple<Time, int, QDate, QString>> cases{
        {{5, 0}, 4, tenth, "-15:00 -1:30 1:15 0:42"},
        {{8, 22}, 4, tenth, "-11:38 +2:00 2:05 0:33"},
        {{6, 31}, 4, tenth, "-13:29 +0:00 1:37 0:38"},
        {{20, 0}, 4, tenth, "-0:00 +13:30 5:00 0:00"},
        {{21, 10}, 4, tenth, "+1:10 +14:40 5:17 none"},
        {{0, 0}, 0, tenth, "-20:00 -6:30 none none"},
        {{5, 0}, 4, {2018, 3, 31}, "-15:00 -15:00 1:15 0:00"},
        {{5, 0}, 4, {2018, 4, 2}, "-15:00 -15:00 1:15 none"},
    };
    for (const auto& [logged, days, today, expected] : cases)
        EXPECT_EQ(figuresOf(month(logged, days, today)), expected);

    EXPECT_DOUBLE_EQ(month({5, 0}, 4, tenth).elapsedShare, 10.0 / 31);
    EXPECT_EQ(month({5, 0}, 4, tenth).doneShare, 0.25);
    // Eleven minutes of 20 hours is less than one percent and counts as nothing done; the next
    // line shows that the share stops at 1 beyond the goal.
    EXPECT_EQ(month({0, 11}, 1, tenth).doneShare, 0);
    EXPECT_EQ(month({21, 0}, 1, tenth).doneShare, 1);

    // Now the extra hour counts: 4:00 + 1:00 gives the same figures as 5:00 did above.
    prefs.ldc = true;
    EXPECT_EQ(figuresOf(month({4, 0}, 4, tenth)), "-15:00 -1:30 1:15 0:42");
}

TEST_F(Goal, OfTheYear)
{
    // On day 122 the time due is 120 hours * 122 / 366 = 40:00. The need is spread over the months
    // after the latest one recorded: after December eight are left, so 81:55 / 8 = 10:14, and
    // after August there is none.
    const std::vector<std::tuple<Time, int, QString>> cases{
        {{38, 5}, 12, "-81:55 -2:00 9:31 10:14"},  {{41, 57}, 10, "-78:03 +2:00 10:29 7:48"},
        {{40, 0}, 7, "-80:00 +0:00 10:00 80:00"},  {{39, 56}, 8, "-80:04 -0:00 9:59 none"},
        {{120, 0}, 12, "-0:00 +80:00 30:00 0:00"}, {{120, 1}, 12, "+0:01 +80:00 30:00 none"},
    };
    for (const auto& [logged, latestMonth, expected] : cases)
        EXPECT_EQ(figuresOf(year(logged, latestMonth)), expected);

    // With a year from January, August leaves four months for the missing 80 hours, and December
    // leaves none.
    prefs.yearStartMonth = 1;
    EXPECT_EQ(year({40, 0}, 8).needed, Time(20, 0));
    EXPECT_EQ(year({40, 0}, 12).needed, std::nullopt);
}

TEST_F(Goal, AYearThatIsOverCountsItsWholeLength)
{
    prefs.precuModePersonalYear = 600;
    const auto progress = [&](int firstYear, QDate today) {
        return yearlyProgress({{QDate(firstYear, 9, 1)}, {.horas = 32}, 12, 8}, prefs, today);
    };
    // On 1 September the year before had ended far behind its goal, not 30 hours ahead of it.
    EXPECT_EQ(withSign(progress(2017, {2018, 9, 1}).pace), "-566:20");
    // The divisor is 366 even for a year of 365 days, so such a year ends just short of 1. Its due
    // time is 600 * 365 / 366 = 598:22, which puts 32 hours 566:20 behind after rounding. Later
    // dates do not raise the share.
    EXPECT_DOUBLE_EQ(progress(2017, {2018, 9, 1}).elapsedShare, 365 / 366.0);
    EXPECT_DOUBLE_EQ(progress(2017, {2021, 5, 3}).elapsedShare, 365 / 366.0);
    // The year to August 2020 holds 29 February.
    EXPECT_EQ(withSign(progress(2019, {2020, 9, 1}).pace), "-568:00");
    EXPECT_DOUBLE_EQ(progress(2019, {2020, 9, 1}).elapsedShare, 1);
    // The year in progress, and one that has not begun.
    EXPECT_DOUBLE_EQ(progress(2017, {2017, 12, 31}).elapsedShare, 122 / 366.0);
    // Before the first day nothing is due yet, so the whole 32 hours are ahead.
    EXPECT_EQ(withSign(progress(2018, {2018, 8, 31}).pace), "+32:00");
    EXPECT_DOUBLE_EQ(progress(2018, {2018, 8, 31}).elapsedShare, 0);
}

TEST_F(Goal, EveryFigureOfTheYearCountsFromItsFirstMonth)
{
    const std::vector<MonthData> months{{.month = 11, .year = 2017, .horas = 10},
                                        {.month = 1, .year = 2018, .horas = 5},
                                        {.month = 2, .year = 2018, .horas = 6}};
    const QDate today(2018, 3, 15);
    // 15 March is the 196th day from 1 September, and the 74th from 1 January.
    const std::vector<std::tuple<int, Time, int, int>> cases{
        {9, {21, 0}, 3, 196}, {5, {21, 0}, 3, 196}, {1, {11, 0}, 2, 74}};
    // A first month of 5 gives the same totals and days as 9. With 1, the ten hours of November
    // fall outside the year, leaving 5 + 6 = 11 hours in two months.
    for (const auto& [firstMonth, done, counted, elapsed] : cases) {
        prefs.yearStartMonth = firstMonth;
        const YearTotals totals = latestYearTotals(months, prefs, today);
        EXPECT_EQ(totals.sum.time(), done) << firstMonth;
        EXPECT_EQ(totals.mesesContados, counted) << firstMonth;
        EXPECT_DOUBLE_EQ(yearlyProgress(totals, prefs, today).elapsedShare, elapsed / 366.0)
            << firstMonth;
    }
}

} // namespace
} // namespace tallyra
