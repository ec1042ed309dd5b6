#pragma once

#include "platform/scene.h"

#include <array>

namespace tallyra {

// The scenes of the tabs. The shell opens them, and the screen of each tab takes its name from
// here.
struct DayTab {
    static constexpr const char* sceneName = "view1";
};
struct MonthTab {
    static constexpr const char* sceneName = "view2";
};
struct YearTab {
    static constexpr const char* sceneName = "view3";
};
struct PeopleTab {
    static constexpr const char* sceneName = "view4";
};
struct SettingsTab {
    static constexpr const char* sceneName = "view5";
};

/// In the order of the tab bar.
inline constexpr std::array<SceneName, 5> tabScenes{
    SceneName::of<DayTab>(), SceneName::of<MonthTab>(), SceneName::of<YearTab>(),
    SceneName::of<PeopleTab>(), SceneName::of<SettingsTab>()};
inline constexpr SceneName dayTabScene = tabScenes[0];

} // namespace tallyra
