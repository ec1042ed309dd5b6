#pragma once

#include <algorithm>
#include <optional>
#include <tuple>

namespace tallyra {

/// A colour as the preferences hold it: three or four reals from 0 to 1, kept exactly.
struct StoredColor {
    double r = 0;
    double g = 0;
    double b = 0;
    std::optional<double> a;

    /// Red, green, blue and alpha. A colour of three is opaque.
    [[nodiscard]] constexpr auto channels() const { return std::tuple(r, g, b, a.value_or(1)); }
    bool operator==(const StoredColor&) const = default;
};

/// The shade of a colour, for the lower end of a gradient in the 3D look.
[[nodiscard]] constexpr StoredColor color3D(const StoredColor& color)
{
    const bool lighten = std::min({color.r, color.g, color.b}) <= 0;
    const auto shade = [lighten](double c) { return lighten ? c + (1 - c) * 0.2 : c / 2; };
    return {shade(color.r), shade(color.g), shade(color.b),
            color.a ? std::optional(std::max(*color.a, 0.3)) : std::nullopt};
}

} // namespace tallyra
