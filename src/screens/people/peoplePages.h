#pragma once

#include "core/preferences.h"
#include "platform/scene.h"

namespace tallyra {

/// One of the pages of the people tab's advanced mode.
struct PeoplePage {
    PersonasPage number;
    SceneName screen;
    const char* icon;
    /// Its icon in the menu of another page.
    const char* offIcon;
};

inline constexpr PeoplePage studiesPage{PersonasPage::studies, SceneName("view4estudiantes"),
                                        "images/eb_blue_.png", "images/eb_off_.png"};
inline constexpr PeoplePage returnVisitsPage{PersonasPage::returnVisits,
                                             SceneName("view4revisitas"), "images/rv_blue.png",
                                             "images/rv_off.png"};
inline constexpr PeoplePage territoriesPage{PersonasPage::territories,
                                            SceneName("view4territorios"), "images/territ_blue.png",
                                            "images/territ_off.png"};

/// As on the tab bar, a number that names no page stands for the last.
[[nodiscard]] constexpr const PeoplePage& peoplePage(int number)
{
    if (number == int(studiesPage.number))
        return studiesPage;
    return number == int(returnVisitsPage.number) ? returnVisitsPage : territoriesPage;
}

} // namespace tallyra
