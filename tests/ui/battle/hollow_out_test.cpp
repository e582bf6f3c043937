/*
 * Checks the masks that leave one rectangle open, both for the eye and for the pointer. The
 * fixture lays a blue button over the whole canvas, and each test then shows a red mask on top of
 * it. Blue pixels in a capture tell how much can be seen, and the button's clicks tell whether a
 * tap came through.
 */
#include "ui/battle/tutorial/hollow_out.h"

#include "platform/widgets/button.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

class HollowOutTest : public CanvasTest {
protected:
    HollowOutTest() {
        Show(R"({name: behind, inset: 0, Image: {color: "#0000ff"}, Button: {pressedScale: 1}})");
        The<Button>("behind").onClick.Add(canvas, [this] { ++taps; });
    }

    bool TapGetsThrough(Vector2 point) {
        // Starts from zero, so that only this tap can count.
        taps = 0;
        Tap(point);
        return taps > 0;
    }

    int taps = 0;
};

TEST_F(HollowOutTest, OnlyTheTargetsRectangleIsOpenToTheEyeAndThePointer) {
    SceneObject& target = Show("{size: [100, 50], position: [100, 200], scale: 2}");
    auto& mask = *Show(R"({inset: 0, GuideHollowOut: {color: "#ff0000"}})").Get<GuideHollowOut>();
    RunFrames(1);
    EXPECT_FALSE(TapGetsThrough(target.Position()));
    EXPECT_EQ(CountPixels(Capture(), kBlue), 0);

    mask.SetInnerRect(target.Rectangle());
    // A size of 100 by 50 at scale 2 opens 200 by 100 pixels.
    EXPECT_EQ(CountPixels(Capture(), kBlue), 200 * 100);
    // The opening reaches 100 to each side and 50 up and down, so 95, 45 is just inside and 105
    // just outside. IsFilter tells how the latest tap went.
    EXPECT_TRUE(TapGetsThrough(target.Position() + Vector2{95, 45}));
    EXPECT_FALSE(mask.IsFilter());
    EXPECT_FALSE(TapGetsThrough(target.Position() + Vector2{105, 0}));
    EXPECT_TRUE(mask.IsFilter());

    // The pointer follows a moved target at once, the picture only with a refresh.
    target.SetLocalPosition({-200, -300});
    EXPECT_TRUE(TapGetsThrough(target.Position()));
    EXPECT_TRUE(Shows(Capture(), target.Position(), kRed));
    // The two flags work apart: one redraws the opening at its new place, the other stops taps
    // even inside it.
    mask.realtimeRefresh = mask.alwaysFilter = true;
    EXPECT_FALSE(TapGetsThrough(target.Position()));
    EXPECT_TRUE(Shows(Capture(), target.Position(), kBlue));
}

TEST_F(HollowOutTest, ARoomShowsABoxOfTheWorldButTakesEveryTap) {
    Make("{Camera: {orthographicSize: 7.8}}");
    SceneObject& room = Make("{position: [1, 2], BoxTrigger: {size: [2, 1]}}");
    Show(R"({inset: 0, HollowOutRoom: {color: "#ff0000", realtimeRefresh: true}})")
        .Get<HollowOutRoom>()
        ->SetInnerRect(&room);
    // A world unit is 100 pixels here, so the box at 1, 2 lies 100 right of and 200 above the
    // middle at 375, 780.
    const Vector2 roomOnScreen{475, 980};
    EXPECT_FALSE(TapGetsThrough(roomOnScreen));
    const Screenshot shot = Capture();
    EXPECT_TRUE(Shows(shot, roomOnScreen, kBlue));
    EXPECT_EQ(CountPixels(shot, kBlue), 200 * 100);
}

}  // namespace
}  // namespace Orvane::Test
