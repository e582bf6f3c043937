/*
 * Checks that a skeleton graphic given other data keeps its skin and animation by name, and that a
 * grey material takes the colour out of it.
 */
#include "platform/widgets/skeleton_graphic.h"

#include "platform/engine/render/material.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

using SkeletonGraphicTest = EngineTest;

TEST_F(SkeletonGraphicTest, KeepsItsSkinAndAnimationForAnotherSkeletonAndTurnsGrey) {
    constexpr Color kSecondArmy = Color::FromHex(0xef6439);
    SkeletonGraphic& figure = *Make(R"(
        Canvas:
        children: [{SkeletonGraphic: {skeleton: troop_1, skin: "002", animation: move}, size: [10, 10]}])")
                                   .GetInChildren<SkeletonGraphic>();
    figure.SetData(&SkeletonData::Named("troop_4"));
    RunFrames(6);
    EXPECT_EQ(figure.State().Current()->animation, figure.Data()->FindAnimation("move"));
    // The time matches the six frames run since the new data was set.
    EXPECT_NEAR(figure.State().Current()->time, 6 * kFrame, 1e-4f);
    EXPECT_GT(CountPixels(Capture(), kSecondArmy), 1000);

    const Material grey{.grey = 1};
    // The figure is given only the address, so the material must outlive the captures made with
    // it.
    figure.material = &grey;
    EXPECT_EQ(CountPixels(Capture(), kSecondArmy), 0);
}

}  // namespace
}  // namespace Orvane::Test
