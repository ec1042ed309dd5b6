#pragma once

#include <QString>

#include <algorithm>
#include <optional>

namespace tallyra {

/// No count, and no number of hours, is larger. A damaged file therefore cannot overflow a sum.
inline constexpr int largestNumber = 9'999'999;

[[nodiscard]] constexpr int addCounts(int first, int second)
{
    return std::min(first + second, largestNumber);
}

/// The whole number that a stored text spells, from 0 to `largestNumber`; 0 when it spells none.
[[nodiscard]] int toNumber(const QString& text);

/// The degrees that a text spells, with a point for the decimals; none when it spells no finite
/// number.
[[nodiscard]] std::optional<double> toDegrees(const QString& text);

/// Without leading and trailing spaces, tabs, line breaks, vertical tabs and form feeds.
[[nodiscard]] QString trimText(const QString& text);

[[nodiscard]] QString twoDigits(int number);

/// Appends the second list to the first, and returns the first.
template <class List>
List& tableConcat(List& first, const List& second)
{
    std::ranges::copy(second, std::back_inserter(first));
    return first;
}

/// The great-circle distance in kilometres between two points given in degrees.
[[nodiscard]] double gpsDistance(double lat1, double lon1, double lat2, double lon2);

} // namespace tallyra
