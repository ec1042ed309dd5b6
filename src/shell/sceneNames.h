#pragma once

#include "platform/scene.h"

#include <array>

namespace tallyra {

/// The screens of the tabs, in the order of the tab bar. The shell opens them and the screens
/// register them, under the names of their own typed constants.
inline constexpr std::array<SceneName, 5> tabScenes{SceneName("view1"), SceneName("view2"),
                                                    SceneName("view3"), SceneName("view4"),
                                                    SceneName("view5")};
inline constexpr SceneName dayTabScene = tabScenes[0];

} // namespace tallyra
