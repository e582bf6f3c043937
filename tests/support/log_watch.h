#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace Orvane::Test {

// Keeps the log while it lives, and fails the test for every error that the test has not taken.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Takes the lines of that level that contain the text, and says how many there were.
    int Take(Log::Level level, std::string_view text);
    int TakeErrors(std::string_view text) { return Take(Log::Level::Error, text); }
    int TakeWarnings(std::string_view text) { return Take(Log::Level::Warning, text); }

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    std::vector<Line> lines_;
    Log::Listener listener_;
};

}  // namespace Orvane::Test
