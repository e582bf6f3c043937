/*
 * Sets up the driver with the fixture's own folder, the build's assets and a fixed clock, and
 * passes scripts to it.
 */
#include "support/drive_test.h"

#include "drive/script.h"

namespace Orvane::Test {

DriveTest::DriveTest() : driver({.dataFolder = dataFolder.Path(), .assetsFolder = BuildFolder(), .now = kStartTime}) {}

std::string DriveTest::Play(std::string_view script) { return Drive::RunScript(driver, script); }

}  // namespace Orvane::Test
