/*
 * Applies choices that set several preferences together or are accepted only under a condition.
 * Modes and colour sets are numbered from 1, so each lookup in their tables subtracts 1. The
 * functions change the given preferences in place and save nothing themselves.
 */
#include "core/settings.h"

#include "core/values.h"

using namespace Qt::Literals::StringLiterals;

namespace tallyra {

void chooseServiceMode(Preferences& prefs, ServiceMode mode)
{
    prefs.precuMode = mode.row();
    // Modes 7 to 9 leave the goals as they were.
    if (mode.row() > std::ssize(modeGoalPresets))
        return;

    const GoalPreset& preset = modeGoalPresets.at(std::size_t(mode.row() - 1));
    prefs.precuModePersonal = preset.month;
    prefs.precuModePersonalYear = preset.year;
    prefs.precuModePersonalActive = preset.monthShown;
    prefs.precuModePersonalYearActive = preset.yearShown;
}

void takeLanguageFonts(Preferences& prefs, const Language& language)
{
    prefs.userFontOwn = trimText(language.text("font"));
    prefs.userFontOwnBold = trimText(language.text("fontBold"));
}

void applyNextColorSet(Preferences& prefs)
{
    prefs.colorTheme = prefs.colorTheme < std::ssize(colorSets) ? prefs.colorTheme + 1 : 1;

    const ColorSet& set = colorSets.at(std::size_t(prefs.colorTheme - 1));
    // Assigns the Colors base alone, so the other preferences survive.
    static_cast<Colors&>(prefs) = set.colors;
    if (prefs.hasIosTheme())
        prefs.statusBar = set.statusBar;
    else
        prefs.navBarType = 1;
}

void chooseGoal(Preferences& prefs, const HourGoal& goal, int hours)
{
    // Both bounds are included: 0 is refused for the monthly goal but accepted for the yearly one.
    if (prefs.*goal.isShown && hours >= goal.min && hours <= goal.max)
        prefs.*goal.hours = hours;
}

bool weekStartsOnMonday(const Preferences& prefs)
{
    return prefs.userCalendarWeekStart == u"mon"_s;
}

void toggleWeekStart(Preferences& prefs)
{
    prefs.userCalendarWeekStart = weekStartsOnMonday(prefs) ? u"sun"_s : u"mon"_s;
}

} // namespace tallyra
