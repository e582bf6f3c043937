/*
 * Loads the battle maps and checks what surrounds the fighting: the poison at the edges, the haze
 * over it, the scattered props and the roads. Maps are made as whole prefabs and given a frame or
 * two to lay themselves out before anything is measured. Some checks compare positions and bounds
 * in the world, others read a captured picture or the list of quads to be drawn. The camera
 * matters to the latter, since what lies outside its view is left out.
 */
#include "battle/scenery/scatter.h"
#include "platform/base/random.h"
#include "platform/engine/cluster.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/trigger.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

class Maps : public EngineTest {
protected:
    static SceneObject& MakeMap(const std::string& name) { return Make("use: Res/Prefab/BattleBg/" + name); }

    // Places come in the order of the children, so comparing two maps' lists also compares the
    // order in which props were made.
    static std::vector<Vector2> PlacesOfProps(const SceneObject& map) {
        std::vector<Vector2> places;
        for (const auto& prop : map.Require("props").Children()) places.push_back(prop->Position());
        return places;
    }

    Camera& camera = Make("Camera: {orthographicSize: 40}").Require<Camera>();
};

TEST_F(Maps, PoisonStartsOnTheEdgeOfEach) {
    const std::pair<const char*, Vector2> maps[] = {
        {"bg_1", {52, 86}}, {"bg_2", {112, 112}}, {"bg_3", {150, 120}}, {"bg_4", {124, 124}}, {"bg_guide", {24, 36}}};
    for (const auto& [name, size] : maps) {
        SceneObject& map = MakeMap(name);
        RunFrames(2);
        const Vector2 half = size / 2;
        // The strip starts at the map's upper edge and is half a map deep. For bg_1, 52 by 86,
        // that is from (-26, 43), 52 wide and 43 high.
        EXPECT_EQ(map.Require("clouds/up_clouds").Rectangle()->WorldBounds(), (Rect{-half.x, half.y, size.x, half.y}));
        EXPECT_EQ(map.Require("clouds/right_clouds").Rectangle()->WorldBounds(),
                  (Rect{half.x, -half.y, half.x, size.y}));
        // The centre of the strip below: for bg_1 it runs from -43 down to -86, and its middle is
        // -0.75 * 86 = -64.5.
        EXPECT_EQ(map.Require("clouds/down_clouds").Position(), Vector2(0, size.y * -0.75f));
        EXPECT_EQ(map.Require("clouds/left_clouds").Position(), Vector2(size.x * -0.75f, 0));
        // Removed at once, so that the next map is measured alone in the scene.
        map.DestroyNow();
    }
    EXPECT_EQ(camera.background, kBlack);
}

TEST_F(Maps, HazeCoversSidesAndCornersOnceAndFollowsTheClouds) {
    SceneObject& poison = Make(R"(
        children:
          - {name: up, size: [10, 10], position: [0, 35]}
          - {name: right, size: [10, 10], position: [35, 0]}
          - PoisonHaze: {sprite: BattleBg/poison_skull, color: "#ff000080", up: up, right: right})");
    // The clouds move after the haze has been made, so it must take their places when it draws.
    // The upper cloud's near edge is now at 13 - 5 = 8 and the right one's at 9 - 5 = 4; mirrored,
    // they leave a clear space of 8 by 16.
    poison.Require("up").SetPosition({0, 13});
    poison.Require("right").SetPosition({9, 0});

    const Screenshot shot = Capture();
    // Half-transparent red over black gives 128. Where two layers overlapped, as they might at the
    // corner (6, 10), it would be about 192.
    const Color once = Color::FromBytes(128, 0, 0);
    for (const Vector2 point : {Vector2{0, 0}, {3.8f, 7.8f}, {-3.8f, -7.8f}})
        EXPECT_TRUE(Shows(shot, camera.WorldToScreenPoint(point), kBlack));
    for (const Vector2 point : {Vector2{0, 10}, {-6, 0}, {6, 10}, {-19, -39}, {19, 39}})
        EXPECT_TRUE(Shows(shot, camera.WorldToScreenPoint(point), once));
}

TEST_F(Maps, SceneryIsTheSameEveryTimeAndLeavesTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    // The first number of this seed is taken, and the seed set again. If making the maps drew even
    // one number, the next value would differ.
    const float expected = Random::Value();
    Random::Seed(5);
    const SceneObject &first = MakeMap("bg_1"), &second = MakeMap("bg_1");
    RunFrames(2);
    EXPECT_EQ(Random::Value(), expected);
    // Two empty lists would be equal as well, so there must be props to compare.
    EXPECT_GT(PlacesOfProps(first).size(), 20u);
    EXPECT_EQ(PlacesOfProps(first), PlacesOfProps(second));
}

TEST_F(Maps, PropsSortAmongUnitsAndKeepOffRoadsLairAndStartMarkers) {
    SceneObject& map = MakeMap("bg_1");
    const std::vector<Vector2> starts{{10, 10}, {-10, 10}, {10, -10}, {-10, -10}};
    // The markers are put on the map before its first frame, so they are there when the props'
    // places are checked against them.
    for (const Vector2 start : starts) Make("use: Res/Prefab/BattleBg/born_bottom", &map).SetPosition(start);
    RunFrames(1);

    for (const auto& prop : map.Require("props").Children()) {
        const Vector2 place = prop->Position();
        // Props lower on the map are drawn in front: at y = -2.5 the order is 2500. The margin of
        // 1 allows for rounding to a whole number.
        EXPECT_NEAR(prop->Require<SpriteRenderer>().sortingOrder, place.y * -1000, 1);
        EXPECT_FALSE(map.Require<Landscape>("north_south").Covers(place, 0));
        // The lair is at the origin, and props keep more than 4 away from it.
        EXPECT_GT(place.Length(), 4);
        for (const Vector2 start : starts) EXPECT_GT(Distance(place, start), 2);
    }
}

// Each side of the poison vouches that each puff draws and can be touched within a box around its place: held to that
// over a whole drift, on every map, with the camera seeing all of it so that every puff poses.
TEST_F(Maps, EveryPuffOfThePoisonDrawsAndIsTouchedWithinItsBox) {
    camera.orthographicSize = 400;
    for (const char* name : {"bg_1", "bg_2", "bg_3", "bg_4", "bg_guide"}) {
        SceneObject& map = MakeMap(name);
        RunFrames(2);
        for (const char* side : {"up_clouds", "left_clouds", "down_clouds", "right_clouds"}) {
            SceneObject& puffs = map.Require(std::string("clouds/") + side + "/thick_clouds");
            ASSERT_TRUE(puffs.Get<Cluster>());
            int renderers = 0, triggers = 0;
            // Steps of a quarter second from 0 up to 5.5 make 22 rounds, each looking at the puffs
            // in another pose.
            for (float time = 0; time < 5.5f; time += 0.25f) {
                RunFor(0.25f);
                for (const auto& puff : puffs.Children()) {
                    const std::optional<Rect> box = ClusterSeat::Find(*puff)->Box(*puff);
                    ASSERT_TRUE(box);
                    const auto holds = [&](const Rect& inner) {
                        return inner.x >= box->x && inner.y >= box->y && inner.Max().x <= box->Max().x &&
                               inner.Max().y <= box->Max().y;
                    };
                    puff->Walk([&](SceneObject& part) {
                        // A part finds the same seat as the puff it belongs to, so one box answers
                        // for the whole puff.
                        EXPECT_EQ(ClusterSeat::Find(part)->Box(part), box);
                        if (const auto* renderer = part.Get<Renderer>()) {
                            ++renderers;
                            // The renderer's bounds are local and are carried into the world
                            // before being compared with the box, which is in world units.
                            ASSERT_TRUE(holds(part.LocalToWorld().Bounds(*renderer->LocalBounds()))) << part.Name();
                        }
                        if (const auto* trigger = part.Get<Trigger>()) {
                            ++triggers;
                            ASSERT_TRUE(holds(trigger->Bounds())) << part.Name();
                        }
                    });
                }
            }
            // More than 22 in 22 rounds means that some round met at least two triggers, so the
            // checks above did not pass for want of puffs. Two renderers go with each trigger.
            EXPECT_GT(triggers, 22) << name << side;
            EXPECT_EQ(renderers, 2 * triggers) << name << side;
        }
        map.DestroyNow();
    }
}

// A road in sight is drawn within the box that the stage goes by; one out of sight is left out.
TEST_F(Maps, ARoadIsDrawnWithinItsBoxAndLeftOutOfSight) {
    SceneObject& road = Make("Trail: {sprite: BattleBg/road, width: 2.2, points: [[-50, 0], [50, 0]]}");
    const std::optional<Rect> box = road.Require<Landscape>().LocalBounds();
    ASSERT_TRUE(box);
    const DrawList& list = Stage::Draw();
    ASSERT_GT(list.QuadCount(), 0);
    // Vertices in the list are in screen pixels, so the box goes from the road to the world and on
    // to the screen.
    const Rect seen = (camera.WorldToScreen() * road.LocalToWorld()).Bounds(*box);
    for (const Vertex& corner : list.Vertices()) ASSERT_TRUE(seen.Contains(corner.position));

    road.SetPosition({0, 100});
    // The view reaches 40 up from the middle and the road now lies at 100. Checking this first
    // ties the empty draw list to the road being out of sight.
    EXPECT_FALSE(road.LocalToWorld().Bounds(*box).Overlaps(camera.View()));
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
}

}  // namespace
}  // namespace Orvane::Test
