#pragma once

#include <compare>
#include <cstdint>

namespace Orvane {

// A date and a time of day as a wall clock shows them, without a time zone. It starts at the earliest there is,
// 0001-01-01 00:00:00.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    std::int64_t Ticks = 0;

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // On the device's clock, in its time zone.
    static DateTime Now();
    // Moments outside the years 1 to 9999 give the nearest one inside.
    static DateTime UtcOf(std::int64_t unixSeconds);
    static DateTime LocalOf(std::int64_t unixSeconds);
    // The Unix seconds at which the local clock shows this, truncated toward zero. A time that the clocks skip as they
    // go forward gives the moment they skip it, so a day whose midnight is skipped begins at its first moment.
    std::int64_t LocalToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DaysSinceMonday() const { return static_cast<int>(Ticks / kTicksPerDay % 7); }
    // The midnight at which this day began.
    DateTime Date() const { return {Ticks - Ticks % kTicksPerDay}; }
    DateTime AddDays(int days) const { return {Ticks + days * kTicksPerDay}; }

    // The checker takes the 0 that a defaulted comparison is measured against for a null pointer.
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)
};

}  // namespace Orvane
