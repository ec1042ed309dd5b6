#pragma once

#include "platform/scene.h"

namespace tallyra {

/// One of the pages of the people tab's advanced mode.
struct PeoplePage {
    /// Its value of `personasPage`.
    int number;
    SceneName screen;
    const char* icon;
    /// Its icon in the menu of another page.
    const char* offIcon;
};

inline constexpr PeoplePage studiesPage{1, SceneName("view4estudiantes"), "images/eb_blue_.png",
                                        "images/eb_off_.png"};
inline constexpr PeoplePage returnVisitsPage{2, SceneName("view4revisitas"), "images/rv_blue.png",
                                             "images/rv_off.png"};
inline constexpr PeoplePage territoriesPage{3, SceneName("view4territorios"),
                                            "images/territ_blue.png", "images/territ_off.png"};

/// As on the tab bar, a number that names no page stands for the last.
[[nodiscard]] constexpr const PeoplePage& peoplePage(int number)
{
    if (number == studiesPage.number)
        return studiesPage;
    return number == returnVisitsPage.number ? returnVisitsPage : territoriesPage;
}

} // namespace tallyra
