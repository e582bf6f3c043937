/*
 * Draws the engine's scene or a given list offscreen and checks the colours in the result. Both
 * checks compare through IsNear, which looks at red, green and blue and ignores alpha.
 */
#include "support/pixels.h"

#include "platform/base/format.h"
#include "platform/engine/render/stage.h"

namespace Orvane::Test {
namespace {

bool IsNear(Color32 a, Color32 b, int tolerance) {
    // The worst channel decides: with a tolerance of 3, a red of 203 matches 200 but 204 does not,
    // however close the others are.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

std::string Hex(Color32 color) { return Format("#{0:02x}{1:02x}{2:02x}", color.r, color.g, color.b); }

}  // namespace

Screenshot Capture() { return Capture(Stage::Draw()); }

Screenshot Capture(const DrawList& list) { return Offscreen().Capture(list); }

testing::AssertionResult Shows(const Screenshot& shot, Vector2 point, Color color, int tolerance) {
    // Fractions are cut off, so x = 10.9 reads column 10.
    const Color32 pixel = shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    if (IsNear(pixel, color, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("({0}, {1}) is {2}, not {3}", point.x, point.y, Hex(pixel),
                                                 Hex(color));
}

int CountPixels(const Screenshot& shot, Color color, int tolerance) {
    const Color32 wanted = color;
    return static_cast<int>(std::count_if(shot.pixels.begin(), shot.pixels.end(),
                                          [&](Color32 pixel) { return IsNear(pixel, wanted, tolerance); }));
}

}  // namespace Orvane::Test
