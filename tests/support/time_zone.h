#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Orvane::Test {

// While it lives the device is an hour east of UTC, and two from the last Sunday of March to that of October.
class CentralEuropeanTime {
public:
    CentralEuropeanTime() {
        if (const char* zone = std::getenv("TZ")) oldZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
        tzset();
    }
    ~CentralEuropeanTime() {
        oldZone_ ? setenv("TZ", oldZone_->c_str(), true) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> oldZone_;
};

}  // namespace Orvane::Test
