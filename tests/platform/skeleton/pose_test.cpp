#include "platform/engine/render/camera.h"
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
    EXPECT_TRUE(IsAt(skeleton, "tip", {2, 1}));
    skeleton.Play("raise");
    skeleton.Advance(0.5f);
    EXPECT_TRUE(IsAt(skeleton, "tip", {1, 3}));

    skeleton.State().SetAnimation(1, "reach", false);
    EXPECT_TRUE(IsAt(skeleton, "tip", {4, 2}));

    skeleton.Object().SetLocalPosition({10, 0});
    skeleton.Object().SetLocalScale(0.5f);
    skeleton.Object().SetLocalRotation({0, 180, 0});
    EXPECT_TRUE(IsAt(skeleton, "tip", {8, 1}));
}

TEST_F(PoseTest, CopiesStandInARingAndRunLate) {
    SkeletonRenderer& skeleton = Show(R"(
        slots: {spark: {copies: 4, lag: 0.25}}
        animations: {fly: {length: 1, spark: {x: [[0, 0], [1, 100]]}}})");
    skeleton.Play("fly");
    skeleton.Advance(0.6f);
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
    EXPECT_TRUE(Sees({1, 0}, {0, 0, 1}));

    skeleton.Play("flash");
    RunFor(1);
    EXPECT_TRUE(Sees({0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Sees({1, 0}, {0, 1, 1}));

    skeleton.material.fillPhase = 1;
    EXPECT_TRUE(Sees({0, 0}, kWhite));
    skeleton.SetSkin("bare");
    EXPECT_TRUE(Sees({0, 0}, camera.background));
}

TEST_F(PoseTest, IsDrawnOnlyWhileItsAnimationCanReachTheView) {
    SkeletonRenderer& skeleton = Show(R"(
        slots: {box: {sprite: BuiltIn/white}}
        animations: {leap: {length: 1, box: {x: [0, -5000]}}})");
    skeleton.Object().SetLocalPosition({50, 0});
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    skeleton.Play("leap");
    RunFor(1.1f);
    EXPECT_TRUE(Sees({0, 0}, kWhite));
}

}  // namespace
}  // namespace Orvane::Test
