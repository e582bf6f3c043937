#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "support/log_watch.h"
#include "support/test_files.h"

namespace Orvane::Test {

// The whole game under a driver, with an empty data folder and a set clock. It starts with the first step, so files put
// in the folder before that are found. A logged error that the test does not take from `log` fails it.
class DriveTest : public testing::Test {
protected:
    static constexpr double kStartTime = 1'800'000'000;

    DriveTest();

    // Steps as in docs/drive.md; gives what they print. A failed step throws, which fails the test.
    std::string Play(std::string_view script);

    LogWatch log;
    TempFolder dataFolder;
    Drive::Driver driver;
};

}  // namespace Orvane::Test
