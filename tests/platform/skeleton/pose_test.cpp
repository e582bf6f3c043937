/*
 * Builds small skeletons and checks where their slots end up, what is drawn, and when nothing is.
 * IsAt reads a slot's place in the world, Sees looks at one point of the captured picture, and
 * Corners lists a frame's vertices so that two frames can be compared. Skeleton data is in pixels,
 * 100 to a world unit.
 */
#include <bit>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/stage.h"
#include "platform/skeleton/skeleton_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

class PoseTest : public SkeletonTest {
protected:
    static testing::AssertionResult IsAt(const SkeletonRenderer& skeleton, std::string_view slot, Vector2 expected) {
        const Vector2 at = skeleton.SlotWorldPosition(skeleton.FindSlot(slot));
        if (Distance(at, expected) < 1e-3f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << slot << " is at " << at.x << ", " << at.y;
    }

    testing::AssertionResult Sees(Vector2 point, Color color) const {
        return Shows(Capture(), camera.WorldToScreenPoint(point), color);
    }

    // The corners and colours of all that the frame draws, in order.
    static std::vector<std::pair<Vector2, std::uint32_t>> Corners() {
        // Colours are kept as raw bits, so two frames match only if they are exactly equal.
        std::vector<std::pair<Vector2, std::uint32_t>> corners;
        for (const Vertex& vertex : Stage::Draw().Vertices())
            corners.emplace_back(vertex.position, std::bit_cast<std::uint32_t>(vertex.color));
        return corners;
    }

    Camera& camera = SceneObject::Create("camera").Add<Camera>();
};

TEST_F(PoseTest, ASlotFollowsItsParentsTheObjectAndTheHighestTrackThatMovesIt) {
    SkeletonRenderer& skeleton = Show(R"(
        slots:
          tip: {parent: arm, pivot: [200, 100]}
          arm: {parent: body, pivot: [100, 100]}
          body: {}
        animations:
          raise: {length: 1, arm: {angle: [[0, 0], [1, 180]]}, body: {y: [[0, 0], [1, 200]]}}
          reach: {length: 1, arm: {scaleX: 3}})");
    // Pivots are counted from the skeleton, not from the parent: [200, 100] is (2, 1) although arm
    // has a pivot too. A slot may be listed before its parent.
    EXPECT_TRUE(IsAt(skeleton, "tip", {2, 1}));
    skeleton.Play("raise");
    skeleton.Advance(0.5f);
    // Half way, arm has turned by 90 degrees and body has risen by 1. arm's pivot is at (1, 2),
    // and tip, which was 1 to its right, now stands 1 above it.
    EXPECT_TRUE(IsAt(skeleton, "tip", {1, 3}));

    skeleton.State().SetAnimation(1, "reach", false);
    // The higher track takes arm over whole, so its angle is back at 0 and tip is 3 to the right
    // of (1, 2). body still follows track 0.
    EXPECT_TRUE(IsAt(skeleton, "tip", {4, 2}));

    skeleton.Object().SetLocalPosition({10, 0});
    skeleton.Object().SetLocalScale(0.5f);
    skeleton.Object().SetLocalRotation({0, 180, 0});
    // The half turn mirrors x: 10 - 4 * 0.5 = 8, and y is 2 * 0.5 = 1.
    EXPECT_TRUE(IsAt(skeleton, "tip", {8, 1}));
}

TEST_F(PoseTest, CopiesStandInARingAndRunLate) {
    SkeletonRenderer& skeleton = Show(R"(
        slots: {spark: {copies: 4, lag: 0.25}}
        animations: {fly: {length: 1, spark: {x: [[0, 0], [1, 100]]}}})");
    skeleton.Play("fly");
    skeleton.Advance(0.6f);
    // Each copy runs 0.25 behind the one before and stands 90 degrees further round. At 0.6 their
    // times are 0.6, 0.35, 0.1 and, wrapped round, 0.85, which gives distances of 60, 35, 10 and
    // 85.
    const Vector2 expected[] = {{60, 0}, {0, 35}, {-10, 0}, {0, -85}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(skeleton.Pose()[i].transform.origin, expected[i]), 0.01f) << i;
}

TEST_F(PoseTest, DrawsInOrderWithSkinsKeysLightAndFill) {
    SkeletonRenderer& skeleton = Show(R"(
        atlas: BuiltIn
        slots:
          front: {sprite: white, color: "#ff0000", z: 1}
          back: {sprite: white, scale: 3}
          light: {color: "#00ff00", position: [100, 0], additive: true}
        skins:
          blue: {tints: {back: "#0000ff"}}
          bare: {sprites: {white: ~}}
        animations:
          flash: {length: 0.2, front: {alpha: [1, 0]}, light: {sprite: [~, white]}})");
    EXPECT_TRUE(Sees({0, 0}, kRed));
    // No skin has been set, yet the tint of the blue one is already worn.
    EXPECT_TRUE(Sees({1, 0}, {0, 0, 1}));

    skeleton.Play("flash");
    RunFor(1);
    EXPECT_TRUE(Sees({0, 0}, {0, 0, 1}));
    // flash has ended and its last keys hold: front is fully transparent, and the green light adds
    // to the blue.
    EXPECT_TRUE(Sees({1, 0}, {0, 1, 1}));

    skeleton.material.fillPhase = 1;
    EXPECT_TRUE(Sees({0, 0}, kWhite));
    skeleton.SetSkin("bare");
    EXPECT_TRUE(Sees({0, 0}, camera.background));
}

// A skeleton that stood still is looked at only near the view: playing what reaches farther, or on a second track, has
// it looked at again.
TEST_F(PoseTest, AStandingSkeletonIsDrawnAgainOncePlayingReachesFarther) {
    SkeletonRenderer& skeleton = Show(R"(
        atlas: BuiltIn
        slots: {body: {sprite: white}}
        animations:
          idle: {length: 1}
          reach: {length: 1, body: {x: [-3000, -3000]}})");
    const auto stand = [] {
        // The first draw lets the skeleton come to a stand; the second is the one that counts.
        Stage::Draw();
        return Stage::Draw().QuadCount();
    };
    skeleton.Play("idle", true);
    skeleton.Object().SetPosition({30, 0});
    EXPECT_EQ(stand(), 0);
    skeleton.Play("reach", true);
    // The object is 30 units off, and reach moves body back by 3000 pixels, to the middle of the
    // view.
    EXPECT_EQ(Stage::Draw().QuadCount(), 1);
    EXPECT_TRUE(Sees({0, 0}, kWhite));

    skeleton.Play("idle", true);
    EXPECT_EQ(stand(), 0);
    skeleton.State().SetAnimation(1, "idle", true);
    EXPECT_EQ(Stage::Draw().QuadCount(), 1) << "with two tracks it has no bounds, and is always drawn";
}

// One track is drawn from the frames baked at load, which keep only the slots that show something; more are posed anew.
TEST_F(PoseTest, ABakedPoseDrawsAsThePoseWorkedOutAnew) {
    // Bones that show nothing stand among the pictures, which are drawn in another order than they are listed, and
    // the skin tints one of them.
    SkeletonRenderer& skeleton = Show(R"(
        atlas: BuiltIn
        slots:
          hip: {}
          leg: {parent: hip, sprite: white, position: [0, -100], z: 1}
          knee: {parent: leg, position: [0, -50]}
          foot: {parent: knee, sprite: white, color: "#ff0000", position: [50, 0]}
          torso: {parent: hip, sprite: white, scale: 2, alpha: 0.5}
        skins: {warm: {tints: {torso: "#ff8000"}}}
        animations:
          walk: {length: 1, hip: {x: [[0, 0], [1, 300]]}, knee: {angle: [[0, 0], [1, 90]]}, torso: {alpha: [0.5, 1]}}
          still: {length: 1})");
    skeleton.Play("walk", true);
    const auto atStart = Corners();
    // A quarter of a second is a baked frame's own moment, so both ways work from the same time.
    skeleton.Advance(0.25f);
    const auto baked = Corners();
    ASSERT_EQ(baked.size(), 3 * 4u);
    EXPECT_NE(baked, atStart);

    // still moves nothing, so the second track changes only the way the pose is worked out.
    skeleton.State().SetAnimation(1, "still", true);
    EXPECT_EQ(Corners(), baked);
}

TEST_F(PoseTest, IsDrawnOnlyWhileItsAnimationCanReachTheView) {
    SkeletonRenderer& skeleton = Show(R"(
        slots: {box: {sprite: BuiltIn/white}}
        animations: {leap: {length: 1, box: {x: [0, -5000]}}})");
    skeleton.Object().SetLocalPosition({50, 0});
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    skeleton.Play("leap");
    RunFor(1.1f);
    // The last key, -5000 pixels, cancels the object's 50 units.
    EXPECT_TRUE(Sees({0, 0}, kWhite));
}

}  // namespace
}  // namespace Orvane::Test
