/*
 * Checks how canvas widgets are gathered into draw calls, and that a picture shown later still
 * hides text from before it.
 */
#include "platform/engine/render/stage.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

using CanvasDrawingTest = CanvasTest;

TEST_F(CanvasDrawingTest, TextsShareADrawCallUnlessAPictureCoversOne) {
    for (int row = 0; row < 5; ++row)
        Show(
            R"({size: [200, 80], Image: {color: "#0000ff"}, children: [{inset: 0, Label: {text: HH, color: "#ff0000"}}]})")
            .SetLocalPosition({0, row * 100.f});
    RunFrames(1);
    EXPECT_EQ(Stage::Draw().DrawCalls(), 2);
    const int redInFiveTexts = CountPixels(Capture(), kRed);
    EXPECT_GT(redInFiveTexts, 0);

    Show(R"({size: [200, 80], Image: {color: "#00ff00"}})");
    // The green picture lands on the row at the origin, so one text of five is hidden and four
    // fifths of the red remain.
    EXPECT_NEAR(CountPixels(Capture(), kRed), redInFiveTexts * 4 / 5, 5);
}

}  // namespace
}  // namespace Orvane::Test
