/*
 * Tells the time from a SetClock service where there is one, and from the system otherwise.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/base/service.h"

namespace Orvane::Clock {
namespace {

struct SetClock {
    double now = 0;
};

}  // namespace

double Now() {
    if (const SetClock* clock = FindService<SetClock>()) return clock->now;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Floor rather than a bare cast, so that times before 1970 also round down: -0.5 gives -1, not 0.
std::int64_t UnixSeconds() { return static_cast<std::int64_t>(std::floor(Now())); }

int LocalOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    // The offset includes daylight saving at that moment; a failed conversion counts as UTC.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Set(double unixSeconds) { Service<SetClock>().now = unixSeconds; }

void Advance(double seconds) {
    if (SetClock* clock = FindService<SetClock>()) clock->now += seconds;
}

}  // namespace Orvane::Clock
