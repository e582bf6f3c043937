/*
 * Collects log lines through a listener and, when destroyed, reports the errors still held as test
 * failures. Take erases what it matches, which is how an expected error is excused.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace Orvane::Test {

LogWatch::LogWatch()
    : listener_([this](Log::Level level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    constexpr int kMostReported = 10;
    int reported = 0;
    // The level is tested first, so lesser lines don't use up the ten reports.
    for (const Line& line : lines_)
        if (line.level >= Log::Level::Error && reported++ < kMostReported) ADD_FAILURE() << "Logged: " << line.text;
}

int LogWatch::Take(Log::Level level, std::string_view text) {
    return static_cast<int>(std::erase_if(
        lines_, [&](const Line& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}

}  // namespace Orvane::Test
