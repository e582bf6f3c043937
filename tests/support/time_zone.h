#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Orvane::Test {

// Zones given by their rules, so that no zone database is needed.
// An hour east of UTC, and two from the last Sunday of March to that of October.
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours west; on the second Sunday of March the clocks skip that day's midnight.
inline constexpr const char* kHavana = "CST5CDT,M3.2.0/0,M11.1.0/1";
// Four hours west, three in summer. The clocks skip the midnight that begins the first Sunday of September, and the
// Saturday before the first Sunday of April lasts 25 hours.
inline constexpr const char* kSantiago = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";

// While it lives the device keeps the time of that zone.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* zone = std::getenv("TZ")) oldZone_ = zone;
        setenv("TZ", rule, true);
        tzset();
    }
    ~TimeZone() {
        oldZone_ ? setenv("TZ", oldZone_->c_str(), true) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> oldZone_;
};

}  // namespace Orvane::Test
