/*
 * Checks the range of issues offered for a month: which ones it holds, and which month it is
 * counted from.
 */
#include "core/personDetails.h"

#include "testing.h"

namespace tallyra {
namespace {

QString codesOf(const std::vector<Issue>& issues)
{
    // Every issue is marked as chosen, so the code text lists the whole window.
    return encodeIssues(issues, std::vector(issues.size(), true));
}

TEST(IssueWindow, RunsFromSixMonthsBackToFiveAhead)
{
    // For March 2018 the window runs from September 2017 to August 2018. The last day of March is
    // used because September has no 31st.
    const std::vector<std::tuple<QDate, QString, QString>> cases{
        {{2018, 3, 31},
         "2017w5,2017w6,2018w1,2018w2,2018w3,2018w4,",
         "2017g5,2017g6,2018g1,2018g2,2018g3,2018g4,"},
        {{2017, 12, 1},
         "2017w4,2017w5,2017w6,2018w1,2018w2,2018w3,",
         "2017g3,2017g4,2017g5,2017g6,2018g1,2018g2,"},
    };
    for (const auto& [today, atalaya, despertad] : cases) {
        const IssueWindow window = calculaRevistas(Preferences::firstRun(), today);
        EXPECT_EQ(codesOf(window.atalaya), atalaya);
        EXPECT_EQ(codesOf(window.despertad), despertad);
    }
}

TEST(IssueWindow, FollowsTheMonthInProgressIfThatIsAMonth)
{
    Preferences prefs = Preferences::firstRun();
    prefs.isPeriodActive = true;
    prefs.periodYear = 2018;
    prefs.periodMonth = 7;
    EXPECT_EQ(calculaRevistas(prefs, {2018, 8, 2}).atalaya.front().caption, "2018 / 1");
    // Month 13 is not a month, so the window is counted from today in August, and starts one issue
    // later than from July.
    prefs.periodMonth = 13;
    EXPECT_EQ(calculaRevistas(prefs, {2018, 8, 2}).atalaya.front().caption, "2018 / 2");
}

} // namespace
} // namespace tallyra
