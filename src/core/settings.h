#pragma once

#include "core/language.h"
#include "core/preferences.h"

// The settings that change more than their own preference.

namespace tallyra {

/// The goals that come with a service mode, in hours, and whether each is shown.
struct GoalPreset {
    int month;
    int year;
    bool monthShown;
    bool yearShown;
};

/// For modes 1 to 6. The others have none.
inline constexpr std::array<GoalPreset, 6> modeGoalPresets{{
    {10, 120, false, false},
    {30, 360, true, false},
    {50, 600, true, false},
    {70, 840, true, true},
    {130, 1430, true, true},
    {160, 1760, true, true},
}};

/// A service mode: a row of the list of their names, from 1, the ordinary publisher, to 9.
class ServiceMode {
public:
    static constexpr int count = 9;

    /// None for a row that names no mode.
    [[nodiscard]] static constexpr std::optional<ServiceMode> ofRow(int row)
    {
        if (row < 1 || row > count)
            return std::nullopt;
        return ServiceMode(row);
    }
    [[nodiscard]] constexpr int row() const { return row_; }

private:
    constexpr explicit ServiceMode(int row) : row_(row) {}

    int row_;
};

/// Sets the service mode, and the goals of its preset if it has one.
void chooseServiceMode(Preferences& prefs, ServiceMode mode);

/// Keeps the names of the fonts that a language is written in, or "default".
void takeLanguageFonts(Preferences& prefs, const Language& language);

/// Takes the colours of the next set; after the last comes the first.
void applyNextColorSet(Preferences& prefs);

/// An hour goal, the switch that shows it, and what its wheel offers.
struct HourGoal {
    int Preferences::*hours;
    bool Preferences::*isShown;
    /// The wheel starts at 0, but a choice below this leaves the goal as it was.
    int min;
    int max;
};

inline constexpr HourGoal monthlyGoal{&Preferences::precuModePersonal,
                                      &Preferences::precuModePersonalActive, 1, 299};
inline constexpr HourGoal yearlyGoal{&Preferences::precuModePersonalYear,
                                     &Preferences::precuModePersonalYearActive, 0, 2999};

/// A goal is chosen only while it is shown, and only within its range.
void chooseGoal(Preferences& prefs, const HourGoal& goal, int hours);

/// The day picker's calendar begins its weeks on Monday for "mon", and on Sunday for any other
/// stored value.
[[nodiscard]] bool weekStartsOnMonday(const Preferences& prefs);
/// Monday becomes Sunday, and any other value Monday.
void toggleWeekStart(Preferences& prefs);

} // namespace tallyra
