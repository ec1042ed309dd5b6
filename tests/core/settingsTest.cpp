/*
 * Checks the rules by which a choice on the settings side changes the stored preferences: service
 * mode, colour set, hour goals and first day of the week. Each case starts from first-run
 * preferences or from stored JSON, makes one choice and reads the fields back. Many of the cases
 * are values out of range, which must leave a field alone or lead to a fixed fallback.
 */
#include "core/settings.h"

#include "testing.h"

#include <QJsonArray>

namespace tallyra {
namespace {

TEST(ServiceMode, OnlyTheFirstSixModesSetTheGoals)
{
    using Goals = std::tuple<int, int, bool, bool>;
    // The order is monthly hours, yearly hours, monthly goal on, yearly goal on. The odd numbers
    // show whether a mode has overwritten them.
    const Goals own{33, 444, false, true};
    // Mode 1 stores hours but switches both goals off, 3 switches on the monthly one, and 6 both.
    // From 7 on, the user's own goals stay.
    const std::vector<std::pair<int, Goals>> cases{{1, {10, 120, false, false}},
                                                   {3, {50, 600, true, false}},
                                                   {6, {160, 1760, true, true}},
                                                   {7, own},
                                                   {9, own}};
    for (const auto& [mode, expected] : cases) {
        Preferences prefs = Preferences::firstRun();
        // A tuple of references: assigning to it writes into prefs, and the copy made in the check
        // below reads what the choice left there.
        auto goals = std::tie(prefs.precuModePersonal, prefs.precuModePersonalYear,
                              prefs.precuModePersonalActive, prefs.precuModePersonalYearActive);
        goals = own;
        chooseServiceMode(prefs, present(ServiceMode::ofRow(mode)));
        EXPECT_EQ(prefs.precuMode, mode);
        EXPECT_EQ(Goals(goals), expected) << "mode " << mode;
    }
}

TEST(ServiceMode, IsOneOfTheNineRows)
{
    // Both sides of each limit are tried: 0 and 10 give no mode, 1 and 9 do.
    for (const int row : {0, -1, 10})
        EXPECT_FALSE(ServiceMode::ofRow(row)) << row;
    for (const int row : {1, 9})
        EXPECT_EQ(present(ServiceMode::ofRow(row)).row(), row);
}

TEST(ColorSets, AStoredNumberThatNamesNoEarlierSetIsFollowedByTheFirst)
{
    // The values include one too large for an int and one that is no number. The stored 0, 0, 0
    // must also be replaced, so the step has to write the colours along with the number.
    for (const QJsonValue& stored : std::vector<QJsonValue>{12, 13, 1e12, -4, "seven"}) {
        Preferences prefs =
            Preferences::fromJson({{"colorTheme", stored}, {"userCellColor", QJsonArray{0, 0, 0}}});
        applyNextColorSet(prefs);
        EXPECT_EQ(prefs.colorTheme, 1) << stored.toDouble();
        EXPECT_EQ(prefs.userCellColor, Preferences::firstRun().userCellColor);
    }
}

TEST(HourGoals, AChoiceCountsOnlyWithinItsRangeAndWhileTheGoalIsShown)
{
    struct Case {
        const HourGoal* goal;
        bool shown;
        int choice;
        int stored;
    };
    const int before = 77;
    // A monthly goal takes 1 to 299 and a yearly one 0 to 2999, so zero is a valid choice just for
    // the year. Anything else, or a hidden goal, leaves the 77.
    const std::vector<Case> cases{
        {&monthlyGoal, true, 0, before},   {&monthlyGoal, true, 1, 1},
        {&monthlyGoal, true, 299, 299},    {&monthlyGoal, true, 300, before},
        {&monthlyGoal, false, 40, before}, {&yearlyGoal, true, 0, 0},
        {&yearlyGoal, true, 2999, 2999},   {&yearlyGoal, true, 3000, before},
        {&yearlyGoal, false, 40, before},
    };
    for (const auto& [goal, shown, choice, stored] : cases) {
        Preferences prefs = Preferences::firstRun();
        // The arrow binds first: goal->isShown yields a pointer to member, which is then applied
        // to prefs.
        prefs.*goal->isShown = shown;
        prefs.*goal->hours = before;
        chooseGoal(prefs, *goal, choice);
        EXPECT_EQ(prefs.*goal->hours, stored) << choice << (goal == &monthlyGoal ? " a month" : "");
    }
    // The loop goes through the goals' own pointers and would pass with the wrong fields behind
    // them, so two are pinned here.
    EXPECT_EQ(monthlyGoal.hours, &Preferences::precuModePersonal);
    EXPECT_EQ(yearlyGoal.isShown, &Preferences::precuModePersonalYearActive);
}

TEST(WeekStart, OnlyMondayIsStoredAsMondayAndAnyOtherValueTurnsToIt)
{
    // The comparison minds case: "Mon" is not Monday, and toggling it gives "mon".
    const std::vector<std::tuple<QString, bool, QString>> cases{
        {"mon", true, "sun"}, {"sun", false, "mon"}, {"", false, "mon"}, {"Mon", false, "mon"}};
    for (const auto& [stored, monday, toggled] : cases) {
        Preferences prefs = Preferences::firstRun();
        prefs.userCalendarWeekStart = stored;
        EXPECT_EQ(weekStartsOnMonday(prefs), monday) << stored.toStdString();
        toggleWeekStart(prefs);
        EXPECT_EQ(prefs.userCalendarWeekStart, toggled) << stored.toStdString();
    }
}

} // namespace
} // namespace tallyra
