#include "core/settings.h"

#include "testing.h"

#include <QJsonArray>

namespace tallyra {
namespace {

TEST(ServiceMode, OnlyTheFirstSixModesSetTheGoals)
{
    using Goals = std::tuple<int, int, bool, bool>;
    const Goals own{33, 444, false, true};
    const std::vector<std::pair<int, Goals>> cases{{1, {10, 120, false, false}},
                                                   {3, {50, 600, true, false}},
                                                   {6, {160, 1760, true, true}},
                                                   {7, own},
                                                   {9, own}};
    for (const auto& [mode, expected] : cases) {
        Preferences prefs = Preferences::firstRun();
        auto goals = std::tie(prefs.precuModePersonal, prefs.precuModePersonalYear,
                              prefs.precuModePersonalActive, prefs.precuModePersonalYearActive);
        goals = own;
        chooseServiceMode(prefs, mode);
        EXPECT_EQ(prefs.precuMode, mode);
        EXPECT_EQ(Goals(goals), expected) << "mode " << mode;
    }
}

TEST(ColorSets, AStoredNumberThatNamesNoEarlierSetIsFollowedByTheFirst)
{
    for (const QJsonValue& stored : std::vector<QJsonValue>{12, 13, 1e12, -4, "seven"}) {
        Preferences prefs =
            Preferences::fromJson({{"colorTheme", stored}, {"userCellColor", QJsonArray{0, 0, 0}}});
        applyNextColorSet(prefs);
        EXPECT_EQ(prefs.colorTheme, 1) << stored.toDouble();
        EXPECT_EQ(prefs.userCellColor, Preferences::firstRun().userCellColor);
    }
}

} // namespace
} // namespace tallyra
