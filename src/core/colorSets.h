#pragma once

#include "core/storedColor.h"

#include <array>

namespace tallyra {

/// The sixteen colours that the screens are drawn in.
struct Colors {
    StoredColor userFontColor;       ///< Ordinary text.
    StoredColor userBackGroundColor; ///< Screens, pickers and calendar cells.
    StoredColor userNavBarBackGroundColor;
    StoredColor userNavBarFontColor;
    StoredColor userCellColorSelected; ///< A row while pressed or selected.
    StoredColor userCellColor;
    StoredColor userCellLineColor;     ///< Between rows, and round form fields.
    StoredColor userCellFontColor;     ///< Titles in rows.
    StoredColor userCellFontColorData; ///< Values in rows.
    StoredColor userEstadColor;        ///< The statistics box.
    StoredColor userEstadFontColor;
    StoredColor userLineColor;        ///< Separator lines.
    StoredColor userCalendarColorEnd; ///< Weekend cells.
    StoredColor userCalendarColorSelect;
    StoredColor userCalendarColorTextSelect;
    StoredColor userFontColor2; ///< The accent: numbers, icons and keys.

    bool operator==(const Colors&) const = default;
};

struct ColorSet {
    Colors colors;
    /// Under the iOS-style theme: 1 dark, 2 translucent.
    int statusBar;
};

/// The first holds the colours of a first run.
extern const std::array<ColorSet, 12> colorSets;

/// What accent icons are tinted with: nothing while the accent is the orange that they have anyway.
[[nodiscard]] std::optional<StoredColor> accentTint(const Colors& colors);

} // namespace tallyra
