#include "core/util/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/base/clock.h"

namespace Orvane {
namespace {

// From 0001-01-01 to 1970-01-01, and to 10000-01-01.
constexpr std::int64_t kEpochDays = 719'162;
constexpr std::int64_t kCalendarDays = 3'652'059;
constexpr std::int64_t kSecondsPerDay = DateTime::kTicksPerDay / DateTime::kTicksPerSecond;
constexpr std::int64_t kEpochTicks = kEpochDays * DateTime::kTicksPerDay;

std::chrono::year_month_day CalendarDay(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / DateTime::kTicksPerDay - kEpochDays));
}

std::int64_t InCalendar(std::int64_t unixSeconds) {
    return std::clamp(unixSeconds, -kEpochDays * kSecondsPerDay, (kCalendarDays - kEpochDays) * kSecondsPerDay - 1);
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return UtcOf(date.time_since_epoch().count() * kSecondsPerDay + (hour * 60 + minute) * 60 + second);
}

DateTime DateTime::Now() {
    const double now = Clock::Now(), whole = std::floor(now);
    const auto fraction = static_cast<std::int64_t>((now - whole) * kTicksPerSecond);
    return {LocalOf(static_cast<std::int64_t>(whole)).Ticks + fraction};
}

DateTime DateTime::UtcOf(std::int64_t unixSeconds) { return {kEpochTicks + InCalendar(unixSeconds) * kTicksPerSecond}; }

DateTime DateTime::LocalOf(std::int64_t unixSeconds) {
    const std::int64_t moment = InCalendar(unixSeconds);
    return UtcOf(moment + Clock::LocalOffsetSeconds(moment));
}

std::int64_t DateTime::LocalToUnixSeconds() const {
    const std::int64_t shown = (Ticks - kEpochTicks) / kTicksPerSecond;
    // The offset depends on the moment that is being looked for; a first guess comes near enough to tell it, and the
    // offset at the moment guessed is the only other one to try.
    const int guess = Clock::LocalOffsetSeconds(shown - Clock::LocalOffsetSeconds(shown));
    const int other = Clock::LocalOffsetSeconds(shown - guess);
    for (const int offset : {guess, other})
        if (Clock::LocalOffsetSeconds(shown - offset) == offset)
            return (Ticks - kEpochTicks - offset * kTicksPerSecond) / kTicksPerSecond;

    // The clocks went forward over it, at a moment between the two in which it would have been shown.
    std::int64_t before = shown - std::max(guess, other), after = shown - std::min(guess, other);
    const int offsetBefore = Clock::LocalOffsetSeconds(before);
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (Clock::LocalOffsetSeconds(middle) == offsetBefore ? before : after) = middle;
    }
    return after;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(*this).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(*this).day()); }

}  // namespace Orvane
