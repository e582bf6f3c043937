/*
 * Turns moments into local calendar boundaries and seconds into countdown texts. The boundary
 * functions start from a local midnight, step by calendar days and go back to Unix seconds only at
 * the end. The formatters share Span, which splits a total once, and differ only in the parts they
 * print. The one piece of state is the tick offset in NetClock, which the net-time functions add
 * to a DateTime.
 */
#include "core/util/time_utility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/service.h"

namespace Orvane::TimeUtility {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSunday = 6;  // days after Monday

struct NetClock {
    std::int64_t deltaTicks = 0;
};

// 90,061 seconds gives 1 day, 1 hour, 1 minute and 1 second. Days are not capped, while the other
// parts wrap at the next larger unit.
struct Span {
    explicit Span(std::int64_t total)
        : days(total / 86'400), hours(total / 3'600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    std::int64_t days, hours, minutes, seconds;
};

DateTime Today() { return DateTime::Now().Date(); }

// On a Wednesday DaysSinceMonday is 2, so this goes back two days; on a Monday it stays on today.
DateTime ThisMonday() {
    const DateTime today = Today();
    return today.AddDays(-today.DaysSinceMonday());
}

// The local date after that of the moment.
DateTime Tomorrow(std::int64_t timeStamp) { return DateTime::LocalOf(timeStamp).Date().AddDays(1); }

// The end is exclusive: a moment exactly at the closing midnight belongs to the next day or week.
bool IsWithin(std::int64_t timeStamp, DateTime start, int days) {
    const DateTime time = DateTime::LocalOf(timeStamp);
    return time >= start && time < start.AddDays(days);
}

}  // namespace

std::int64_t GetCurrentTimeStamp() { return Clock::UnixSeconds(); }

std::int64_t GetCurrentLocalTimeStamp() { return GetCurrentTimeStamp(); }

std::int64_t ConvertDateTimeToTimestamp(DateTime localTime) { return localTime.LocalToUnixSeconds(); }

std::int64_t GetCurrentTimeStampForLocalDate(bool firstDay) {
    return (firstDay ? ThisMonday() : Today()).LocalToUnixSeconds();
}

std::int64_t GetCurrentTimeStampForLocalFirstDate() { return GetCurrentTimeStampForLocalDate(false); }

bool CheckWithinToday(std::int64_t timeStamp) { return IsWithin(timeStamp, Today(), 1); }

bool CheckWithinThisWeek(std::int64_t timeStamp) { return IsWithin(timeStamp, ThisMonday(), kDaysPerWeek); }

// For period 7, a Wednesday gives Thursday, 3 days after Monday, so 6 - 3 more days reach Sunday.
// Starting from tomorrow keeps the step from going negative: on a Sunday, tomorrow is Monday and
// the end is the Sunday after.
std::int64_t CalRemainTimeForPeriod(int period) {
    if (period != 1 && period != kDaysPerWeek) throw std::invalid_argument("不支持的周期参数");
    const std::int64_t now = GetCurrentTimeStamp();
    DateTime end = Tomorrow(now);
    if (period == kDaysPerWeek) end = end.AddDays(kSunday - end.DaysSinceMonday());
    return end.LocalToUnixSeconds() - now;
}

// In real seconds, like the other spans: a day on which the clocks change is not 24 hours long.
double GetToNextDayRemainingTime() {
    const double now = Clock::Now();
    // Only the date lookup needs whole seconds. The subtraction below uses the unrounded `now`, so
    // the result keeps its fraction.
    const auto tomorrow = Tomorrow(static_cast<std::int64_t>(std::floor(now))).LocalToUnixSeconds();
    return static_cast<double>(tomorrow) - now - 1;
}

std::vector<DateTime> ConvertTimeStampListToUniqueDateList(const std::vector<std::int64_t>& timestamps) {
    std::vector<DateTime> dates;
    for (const std::int64_t timestamp : timestamps) {
        const DateTime date = DateTime::UtcOf(timestamp).Date();
        // A linear search keeps the order of first appearance, at a cost that grows with the
        // number of distinct dates.
        if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
    }
    return dates;
}

// Returns a reference into the shared NetClock, so assigning to it shifts all later net times.
std::int64_t& local2NetDeltaTicks() { return Service<NetClock>().deltaTicks; }

DateTime GetNetNow() { return GetNetDataTime(DateTime::Now()); }

DateTime GetNetDataTime(DateTime dateTime) { return {dateTime.Ticks + local2NetDeltaTicks()}; }

std::string FormatDownTime(std::int64_t seconds) {
    const Span span(seconds);
    return Format("{0:02}:{1:02}:{2:02}", span.hours, span.minutes, span.seconds);
}

std::string FormatDownTime2(std::int64_t seconds) {
    const Span span(seconds);
    return Format("{0:02}:{1:02}", span.minutes, span.seconds);
}

std::string FormatDownTime3(std::int64_t seconds) {
    const Span span(seconds);
    return Format("{0}:{1:02}", span.minutes, span.seconds);
}

std::string FormatDownTimeHM(std::int64_t seconds) {
    const Span span(seconds);
    return Format("{0:02}:{1:02}", span.hours, span.minutes);
}

std::string ChangeSecondsToDHMS(std::int64_t seconds) {
    const Span span(seconds);
    return Format("{0}D : {1}H : {2}M : {3}S", span.days, span.hours, span.minutes, span.seconds);
}

std::string ChangeSecondsToMS(std::int64_t seconds) {
    const Span span(seconds);
    return span.minutes > 0 ? Format("{0}M : {1}S", span.minutes, span.seconds) : Format("{0}S", span.seconds);
}

// The largest unit that is not zero picks the format, and the next one is shown even at zero:
// 86,400 seconds gives "1D:0H".
std::string ChangeSecondsToShort(std::int64_t seconds) {
    const Span span(seconds);
    if (span.days > 0) return Format("{0}D:{1}H", span.days, span.hours);
    if (span.hours > 0) return Format("{0}H:{1}M", span.hours, span.minutes);
    if (span.minutes > 0) return Format("{0}M:{1}S", span.minutes, span.seconds);
    return Format("{0}S", span.seconds);
}

}  // namespace Orvane::TimeUtility
