#pragma once

#include <gtest/gtest.h>

#include "platform/host/offscreen.h"

namespace Orvane::Test {

// The running engine's scene, or a list of the test's own, as the GPU draws it.
Screenshot Capture();
Screenshot Capture(const DrawList& list);

// EXPECT_TRUE(Shows(shot, {x, y}, kRed)); the tolerance is in 255ths.
testing::AssertionResult Shows(const Screenshot& shot, Vector2 point, Color color, int tolerance = 3);
int CountPixels(const Screenshot& shot, Color color, int tolerance = 3);

}  // namespace Orvane::Test
