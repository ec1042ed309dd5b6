#pragma once

#include "core/preferences.h"

namespace tallyra {

/// One of the pages of the people tab's advanced mode. Its screen is `sceneOf(page)`.
struct PeoplePage {
    PersonasPage number;
    const char* icon;
    /// Its icon in the menu of another page.
    const char* offIcon;
};

inline constexpr PeoplePage studiesPage{PersonasPage::studies, "images/eb_blue_.png",
                                        "images/eb_off_.png"};
inline constexpr PeoplePage returnVisitsPage{PersonasPage::returnVisits, "images/rv_blue.png",
                                             "images/rv_off.png"};
inline constexpr PeoplePage territoriesPage{PersonasPage::territories, "images/territ_blue.png",
                                            "images/territ_off.png"};

/// As on the tab bar, a number that names no page stands for the last.
[[nodiscard]] constexpr const PeoplePage& peoplePage(int number)
{
    if (number == int(studiesPage.number))
        return studiesPage;
    return number == int(returnVisitsPage.number) ? returnVisitsPage : territoriesPage;
}

} // namespace tallyra
