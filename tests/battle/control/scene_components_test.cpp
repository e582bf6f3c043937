/*
 * Builds prefabs and small described objects in a running scene, moves time and input on by hand,
 * and checks what decorations, path followers and drawing tools then show. Frames and the calendar
 * are advanced separately, since some components go by one and some by the other. Input is queued
 * first and takes effect in the frame run after it. Results are read from component state, from a
 * texture's bytes or from a captured picture.
 */
#include <set>

#include "battle/control/debug_drawing.h"
#include "battle/control/path_follower.h"
#include "battle/control/scene_decorations.h"
#include "platform/base/clock.h"
#include "platform/engine/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/trigger.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/image.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

using SceneComponents = EngineTest;

TEST_F(SceneComponents, LikeSkeletonsLoopOutOfStep) {
    const SceneObject& lair = Make("use: Res/Prefab/BattleBg/_lair");
    RunFor(3);
    std::set<float> times;
    for (const auto& skeleton : lair.Require<SceneSkeletonAnimMananger>().skeletonAnimations) {
        const TrackEntry* entry = skeleton->State().Current();
        // A skeleton with nothing playing has a null entry, which the assertion catches before the
        // time is read.
        ASSERT_TRUE(entry && entry->loop);
        times.insert(entry->time);
    }
    // The set keeps equal times once, so four entries mean at least four loops at different
    // points.
    EXPECT_EQ(times.size(), 4u);
}

// A puff thins while a unit stands in it, and thickens once none that it hears does, whatever it hears meanwhile.
TEST_F(SceneComponents, APoisonPuffThickensOnceItHearsNoUnitInIt) {
    SceneObject& puff = Make("use: Res/Prefab/BattleBg/poison_cloud");
    // Neither object is given a position, so the unit overlaps the puff from the first frame on.
    SceneObject& unit = Make("{tag: unit, CircleTrigger: {radius: 0.3}}");
    const auto& cloud = puff.Require<SpriteRenderer>("cloud");
    RunFrames(1);
    EXPECT_FLOAT_EQ(cloud.Alpha(), 0.5f);
    // The unit stays where it is and only the tag changes. The puff therefore cannot wait for the
    // unit to leave, but has to drop it from its count when the sensed tag no longer matches.
    puff.Require<BoxTrigger>().SetSensedTag("hero");
    RunFrames(1);
    EXPECT_FLOAT_EQ(cloud.Alpha(), 1) << "it still counts a unit that it no longer hears";
    puff.Require<BoxTrigger>().SetSensedTag("unit");
    RunFrames(1);
    EXPECT_FLOAT_EQ(cloud.Alpha(), 0.5f);
    unit.SetPosition({10, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(cloud.Alpha(), 1);
}

TEST_F(SceneComponents, ParticlesReplayByTheCalendarAndRotatorsByTheFrame) {
    // The burst of 1 and the long lifetime make the particle count equal to the number of replays,
    // as no particle dies during the test.
    SceneObject& object = Make(R"(
        ParticleSystem: {sprite: BuiltIn/white, playOnEnable: false, burst: 1, lifetime: 100}
        IntervalParticleSystemPlayer: {particleSystemToPlay: ., interval: 10}
        Rotator: {rotationSpeed: [0, 0, 100]})");
    const ParticleSystem& particles = object.Require<ParticleSystem>();
    RunFrames(2);
    EXPECT_EQ(particles.ParticleCount(), 0);

    Clock::Advance(35);
    RunFrames(3, 0.1f);
    // The clock passed three intervals of 10 at once, yet the burst plays a single time: missed
    // replays are not made up.
    EXPECT_EQ(particles.ParticleCount(), 1);
    // The rotator adds its speed once a frame regardless of the frame's length. Five frames of 100
    // make 500, which is 140 after a full turn.
    EXPECT_FLOAT_EQ(object.LocalAngle(), 140);

    Clock::Advance(10);
    RunFrames(2);
    EXPECT_EQ(particles.ParticleCount(), 2);
}

TEST_F(SceneComponents, AFollowerFacesItsWayAndReportsEachEndOnce) {
    SceneObject& object = Make("FacingPathFollower: {speed: 2, destination: [2, 0]}");
    auto& follower = object.Require<FacingPathFollower>();
    int ends = 0;
    follower.onPathEnd = [&] { ++ends; };
    RunFrames(5, 0.1f);
    // Five frames of 0.1 at speed 2 cover 1 unit, half of the way.
    EXPECT_NEAR(object.Position().x, 1, 1e-4);

    follower.isStopped = true;
    RunFor(1);
    EXPECT_NEAR(object.Position().x, 1, 1e-4);
    follower.isStopped = false;
    RunFor(2);
    EXPECT_EQ(object.Position(), Vector2(2, 0));
    EXPECT_EQ(object.Rotation().y, 180);
    // The last unit takes half a second, so the follower rests at its destination for the
    // remaining 1.5 without reporting the end again.
    EXPECT_EQ(ends, 1);

    follower.SetPath({{2, 0.1f}, {0, 0.1f}});
    RunFrames(1, 0.1f);
    // One frame covers 0.2: the first 0.1 goes up to the corner at (2, 0.1) and the rest is spent
    // leftwards in the same frame. Stopping at each corner would leave x at 2.
    EXPECT_NEAR(Distance(object.Position(), {1.9f, 0.1f}), 0, 1e-4);
    EXPECT_EQ(object.Rotation().y, 0);

    // A new destination replaces the path under way. The abandoned path reports no end, so the
    // count rises by one, for the arrival at (-1, -1).
    follower.destination = {-1, -1};
    RunFor(3);
    EXPECT_EQ(object.Position(), Vector2(-1, -1));
    EXPECT_EQ(ends, 2);
}

TEST_F(SceneComponents, ThePadDrawsUnbrokenStrokesOnlyWhilePressed) {
    const SceneObject& pad = Make("{size: [10, 10], Image: {}, DrawLines: {canvasImage: ., canvasSize: [75, 156]}}");
    Input::QueuePress({5, 5});
    RunFrames(1);
    Input::QueueMove({95, 35});
    RunFrames(1);
    Input::QueueRelease({95, 35});
    RunFrames(1);
    // This point lies on the canvas, so a pad that still drew after the release would add pixels
    // to the count below.
    Input::QueueMove({500, 500});
    RunFrames(1);

    const std::vector<std::uint8_t>& pixels = pad.Require<Image>().sprite->region.texture->Pixels();
    // Rows are stored from the top while y counts from the bottom, hence 155 - y. A pixel takes
    // four bytes, of which alpha is the last.
    const auto alphaAt = [&](int x, int y) { return pixels[((155 - y) * 75 + x) * 4 + 3]; };
    // The press and the move are 90 by 30 screen pixels apart, which is 9 by 3 on the canvas. An
    // unbroken line fills one pixel in each of columns 0 to 9. The count runs over the colour
    // bytes too, so none of those may be 255.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 255), 10);
    EXPECT_EQ(alphaAt(0, 0), 255);
    EXPECT_EQ(alphaAt(9, 3), 255);
}

TEST_F(SceneComponents, TheGridOutlinesTheCellUnderThePointerAndNeedsAMaterial) {
    const Camera& camera = Make("Camera: {orthographicSize: 7.8}").Require<Camera>();
    auto& grid = Make("MapGridDraw: {lineMat: Materials/UI/UIGray}").Require<MapGridDraw>();
    const Material plain;
    // The grid keeps a bare pointer, so plain has to live through the frames and captures that
    // draw with it.
    grid.lineMat = &plain;
    Input::QueueMove(camera.WorldToScreenPoint({1.4f, -1.6f}));
    RunFrames(1);
    EXPECT_EQ(grid.GetMouseCellPos(), Vector2(1, -2));
    // Cells are centred on whole numbers, and a point exactly between two goes to the one farther
    // from zero: 0.5 to 1 and -2.5 to -3.
    EXPECT_EQ(MapGridDraw::WorldPosToCellPos({0.5f, -2.5f}), Vector2(1, -3));
    EXPECT_NEAR(CountPixels(Capture(), grid.mouseOverColor), 400, 8);

    grid.lineMat = nullptr;
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("lineMat is null"), 1);
}

TEST_F(SceneComponents, AMarkerShowsOnlyWithGizmosAndTheTestLineAlways) {
    const Camera& camera = Make("Camera: {orthographicSize: 7.8}").Require<Camera>();
    Make("{position: [-2, 3], MarkerTool: {radius: 0.5}, DrawLine: {}, NetUtility: {}}");
    RunFrames(1);
    // At 0.4 from the marker's centre the sample is within its radius of 0.5.
    const Vector2 inMarker = camera.WorldToScreenPoint({-2.4f, 3});
    EXPECT_TRUE(Shows(Capture(), inMarker, kBlack));
    EXPECT_TRUE(Shows(Capture(), camera.WorldToScreenPoint({0, 0.03f}), {0, 0, 1, 1}, 12));
    Gizmos::Show(true);
    // No frame is run after the switch; the capture draws the scene afresh and already shows the
    // marker.
    EXPECT_TRUE(Shows(Capture(), inMarker, kRed));
}

}  // namespace
}  // namespace Orvane::Test
