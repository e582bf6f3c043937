/*
 * Draws world text in the middle of a small black picture and judges it by counting pixels of
 * exact colours, either down the middle column or over the whole shot.
 */
#include "platform/engine/text/world_text.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace Orvane {
namespace {

class TextPixelsTest : public Test::EngineTest {
protected:
    static constexpr int kSide = 200;

    Screenshot Draw(std::string_view yaml) {
        DrawList list;
        list.Begin({kSide, kSide}, kBlack);
        Make(yaml).Get<WorldText>()->Draw(list, {.origin = {kSide / 2, kSide / 2}});
        return Orvane::Test::Capture(list);
    }

    // How many pixels of the middle column, from `bottom` to `top`, have this colour.
    static int Count(const Screenshot& shot, Color color, int bottom = 0, int top = kSide) {
        int count = 0;
        // Only an exact match counts, so pixels blended at an edge belong to no colour.
        for (int y = bottom; y < top; ++y) count += shot.At(kSide / 2, y) == Color32(color);
        return count;
    }
};

TEST_F(TextPixelsTest, ALetterIsCentredAndSharpInsideAnOutlineWithALip) {
    const Screenshot shot = Draw("WorldText: {text: '<color=#00ff00>I', size: 120, outlineColor: '#ff0000'}");
    const Color green{0, 1, 0, 1};
    EXPECT_NEAR(Count(shot, green, 0, kSide / 2), 43, 2);
    EXPECT_NEAR(Count(shot, green, kSide / 2), 43, 2);
    EXPECT_NEAR(Count(shot, kRed, kSide / 2), 11, 2);
    // The outline is about 8 pixels thicker below the letter than above it: that is the lip.
    EXPECT_NEAR(Count(shot, kRed, 0, kSide / 2), 19, 2);
    // What is neither letter, outline nor background is a soft edge; few such pixels mean a sharp
    // letter.
    const int blended = kSide - Count(shot, green) - Count(shot, kRed) - Count(shot, kBlack);
    EXPECT_LE(blended, 6);
}

TEST_F(TextPixelsTest, AnOutlineNeverCoversTheLetterBesideIt) {
    const Screenshot plain = Draw("WorldText: {text: TTT, size: 100, style: plain}");
    const Screenshot outlined = Draw("WorldText: {text: TTT, size: 100}");
    const auto white = [](const Screenshot& shot) { return Orvane::Test::CountPixels(shot, kWhite, 0); };
    // Without this, two empty pictures would agree below.
    EXPECT_GT(white(plain), 1000);
    EXPECT_NEAR(white(outlined), white(plain), 20);
}

}  // namespace
}  // namespace Orvane
