#pragma once

#include <cstdint>

// The calendar's clock, in Unix seconds. It is the system's, unless it is set: then it moves only with the frames.
namespace Orvane::Clock {

double Now();
std::int64_t UnixSeconds();
// What to add to a Unix time to get the local time of day at that moment.
int LocalOffsetSeconds(std::int64_t unixSeconds);

void Set(double unixSeconds);
// Does nothing to the system's clock.
void Advance(double seconds);

}  // namespace Orvane::Clock
