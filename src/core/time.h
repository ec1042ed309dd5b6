/*
 * Keeps a length of time as one clamped count of minutes, from which hours, text and comparisons
 * are derived. Sums pass through the constructor again and so stay in range. Differences can fall
 * below zero, so they carry their sign beside the length.
 */
#pragma once

#include "core/values.h"

#include <compare>

namespace tallyra {

/// A length of time in hours and minutes, never negative. Minutes carry into hours.
class Time {
public:
    constexpr Time() = default;
    // The 64-bit factors keep large hours from overflowing before the clamp. 1 hour and 75 minutes
    // become 135, read back as 2:15.
    constexpr Time(int hours, int minutes)
        : minutes_(int(std::clamp(hours * 60LL + minutes, 0LL, largestNumber * 60LL)))
    {}

    [[nodiscard]] static constexpr Time ofMinutes(int minutes) { return {0, minutes}; }

    [[nodiscard]] constexpr int hours() const { return minutes_ / 60; }
    [[nodiscard]] constexpr int minutes() const { return minutes_ % 60; }
    [[nodiscard]] constexpr int inMinutes() const { return minutes_; }
    [[nodiscard]] constexpr bool isZero() const { return minutes_ == 0; }
    [[nodiscard]] constexpr Time plusMinutes(int more) const { return ofMinutes(minutes_ + more); }

    /// As in "7:05".
    [[nodiscard]] QString toString() const
    {
        return QString::number(hours()) + u':' + twoDigits(minutes());
    }

    constexpr Time operator+(Time other) const { return plusMinutes(other.minutes_); }
    constexpr auto operator<=>(const Time&) const = default;

private:
    int minutes_ = 0;
};

inline constexpr Time fullDay{24, 0};

struct SignedTime {
    Time time;
    /// Never set for zero.
    bool negative = false;

    bool operator==(const SignedTime&) const = default;
};

/// The first time less the second or, with `add`, plus the second.
[[nodiscard]] constexpr SignedTime timeDifference(Time first, Time second, bool add = false)
{
    // 1:00 less 1:30 totals -30, returned as 0:30 and negative.
    const int total = first.inMinutes() + (add ? second.inMinutes() : -second.inMinutes());
    return {Time::ofMinutes(total < 0 ? -total : total), total < 0};
}

[[nodiscard]] constexpr int daysInMonth(int month, int year)
{
    // 2000 has 29 days in February, 1900 has 28.
    if (month == 2)
        return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

} // namespace tallyra
