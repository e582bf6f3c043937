#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vector2 kMiddle{50, 50};

// A screen of 100 x 100 pixels, ten to a world unit, with a blue background.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::Set({100, 100});
        Make("Camera: {orthographicSize: 5, background: '#0000ff'}");
        list.Begin({100, 100}, kBlue);
    }

    static SpriteRenderer& Square(std::string_view fields) {
        return *Make(Format("SpriteRenderer: {{sprite: BuiltIn/white, {0}}}", fields)).Get<SpriteRenderer>();
    }

    DrawList list;
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenAge) {
    SpriteRenderer& first = Square("color: '#ff0000', sortingOrder: 5");
    SpriteRenderer& second = Square("color: '#00ff00', sortingOrder: -5");
    EXPECT_TRUE(Shows(Capture(), kMiddle, kRed));
    second.sortingOrder = 5;
    EXPECT_TRUE(Shows(Capture(), kMiddle, kGreen));
    first.sortingLayer = SortingLayer::BattleBallistic;
    first.sortingOrder = -2'000'000'000;
    EXPECT_TRUE(Shows(Capture(), kMiddle, kRed));
    first.Object().SetActive(false);
    EXPECT_TRUE(Shows(Capture(), kMiddle, kGreen));
    second.Object().DestroyNow();
    EXPECT_TRUE(Shows(Capture(), kMiddle, kBlue));
}

// What stood still since the last frame is looked at only near the view. It is drawn anew once it, or what holds it,
// moves, once its bounds change or once it runs again, and among equals it keeps its age.
TEST_F(RenderTest, WhatStandsStillIsDrawnAgainOnceItMovesOrChanges) {
    const auto standThere = [](SceneObject& object, Vector2 place) {
        object.SetPosition(place);
        Capture();  // composes it
        Capture();  // and now it stands
    };
    SpriteRenderer& red = Square("color: '#ff0000'");
    SpriteRenderer& green = Square("color: '#00ff00'");
    standThere(red.Object(), {});
    standThere(green.Object(), {});
    red.Object().SetPosition({0.1f, 0});
    EXPECT_TRUE(Shows(Capture(), kMiddle, kGreen)) << "the older one went back on top";

    green.Object().SetActive(false);
    standThere(red.Object(), {30, 0});
    EXPECT_TRUE(Shows(Capture(), kMiddle, kBlue));
    red.Object().SetPosition({});
    EXPECT_TRUE(Shows(Capture(), kMiddle, kRed)) << "it was not seen to move";

    SceneObject& holder = Make("children: [{name: square, SpriteRenderer: {sprite: BuiltIn/white, color: '#00ff00'}}]");
    standThere(holder, {-30, 0});
    holder.SetPosition({});
    EXPECT_TRUE(Shows(Capture(), kMiddle, kGreen)) << "what holds it was not seen to move";

    // Its left edge just right of the view, until it grows.
    holder.SetActive(false);
    standThere(red.Object(), {6, 0});
    EXPECT_TRUE(Shows(Capture(), {95, 50}, kBlue));
    red.SetSize({4, 4});
    EXPECT_TRUE(Shows(Capture(), {95, 50}, kRed)) << "its bounds were not seen to change";

    red.Object().SetActive(false);
    EXPECT_TRUE(Shows(Capture(), {95, 50}, kBlue));
    red.Object().SetActive(true);
    EXPECT_TRUE(Shows(Capture(), {95, 50}, kRed));

    // A view wider than all that stands finds it too.
    standThere(red.Object(), {300, 0});
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    Camera::Main()->orthographicSize = 400;
    EXPECT_EQ(Stage::Draw().QuadCount(), 1);
}

TEST_F(RenderTest, ShadesAsTheMaterialSays) {
    const std::pair<const char*, Color> cases[] = {
        {"color: '#ff000080'", {0.5f, 0, 0.5f}},
        {"color: '#ff0000', material: Materials/UI/UIGray", {0.3f, 0.3f, 0.3f}},
        {"color: '#ff0000', material: {fillPhase: 0.7}", {1, 0.7f, 0.7f}},
        {"color: '#ff0000', material: {fillPhase: 0.8, fillStrength: 0.5}", {1, 0.4f, 0.4f}},
        {"color: '#ff000080', material: {fillColor: '#00ff00', fillPhase: 1}", {0, 0.5f, 0.5f}},
        {"color: '#ff0000', material: {additive: true}", {1, 0, 1}},
    };
    for (const auto& [fields, color] : cases) {
        SpriteRenderer& square = Square(fields);
        const Screenshot shot = Capture();
        EXPECT_TRUE(Shows(shot, kMiddle, color)) << fields;
        EXPECT_EQ(CountPixels(shot, color), 100) << fields;
        square.Object().DestroyNow();
    }
}

TEST_F(RenderTest, FollowsTheCameraAndSkipsWhatItCannotSee) {
    for (int i = 0; i < 100; ++i) Square("color: '#ff0000'").Object().SetPosition({i * 2.f, 3});
    Camera& camera = *Camera::Main();
    camera.Object().SetPosition({100, 1});

    EXPECT_EQ(Stage::Draw().QuadCount(), 5);
    EXPECT_EQ(Stage::Draw().DrawCalls(), 1);
    EXPECT_EQ(camera.WorldToScreenPoint({102, 3}), Vector2(70, 70));
    EXPECT_LT(Distance(camera.ScreenToWorldPoint({70, 70}), {102, 3}), 1e-4f);
    EXPECT_EQ(camera.WorldToViewportPoint({105, -4}), Vector2(1, 0));
    const Screenshot shot = Capture();
    EXPECT_TRUE(Shows(shot, {70, 70}, kRed));
    EXPECT_TRUE(Shows(shot, {70, 30}, kBlue));
}

TEST_F(RenderTest, FlipsAboutThePivotEvenAtTheEdgeOfTheView) {
    Sprite cornered = Sprite::White();
    cornered.pivot = {};
    SpriteRenderer& square = Square("color: '#ff0000', flipX: true");
    square.SetSprite(&cornered);
    square.Object().SetPosition({5.5f, 0});
    EXPECT_EQ(CountPixels(Capture(), kRed), 5 * 10);
}

TEST_F(RenderTest, ClipsNestAndEnd) {
    const auto cover = [&](Color color) { list.AddQuad(Sprite::White().region, {}, {0, 0, 100, 100}, color); };
    list.PushClip({10, 10, 40, 40});
    list.PushClip({30, 20, 60, 60});
    cover(kRed);
    list.PopClip();
    cover(kGreen.WithAlpha(0));
    list.PopClip();
    list.AddQuad(Sprite::White().region, {}, {80, 80, 10, 10}, kGreen);

    const Screenshot shot = Capture(list);
    EXPECT_EQ(CountPixels(shot, kRed), 20 * 30);
    EXPECT_TRUE(Shows(shot, {30, 20}, kRed));
    EXPECT_EQ(CountPixels(shot, kGreen), 10 * 10);
}

TEST_F(RenderTest, SlicesKeepTheirBordersAndTilesRepeat) {
    // Ten by ten, green but for three red rows at the top.
    Texture texture(10, 10);
    texture.Fill(kGreen);
    for (int i = 0; i < 30; ++i) texture.SetPixel(i % 10, i / 10, kRed);
    const Sprite sprite{.region = texture.Whole(), .size = {10, 10}, .border = {2, 4, 2, 2}};
    list.AddSliced(sprite, {}, {0, 0, 40, 100}, 1, kWhite);
    list.AddTiled(sprite.region, {}, {50, -1000, 25, 1029}, {10, 10}, kWhite);

    const Screenshot shot = Capture(list);
    EXPECT_EQ(CountPixels(shot, kRed), 40 * 3 + 25 * (3 + 3 + 2));
    EXPECT_TRUE(Shows(shot, {20, 98}, kRed));
    EXPECT_EQ(list.QuadCount(), 9 + 3 * 3);
}

TEST_F(RenderTest, TheGpuFollowsATextureThatChangesOrIsReplaced) {
    Offscreen gpu;
    std::optional<Texture> texture;
    const auto draw = [&](Color color) {
        texture->Fill(color);
        list.Begin({100, 100}, kBlue);
        list.AddQuad(texture->Whole(), {}, {0, 0, 100, 100}, kWhite);
        return Shows(gpu.Capture(list), kMiddle, color);
    };
    texture.emplace(3, 3);
    EXPECT_TRUE(draw(kRed));
    texture.emplace(3, 3);
    EXPECT_TRUE(draw(kGreen));
    EXPECT_TRUE(draw(kWhite));
}

TEST_F(RenderTest, DistanceFieldsGetAnOutlineAndALip) {
    constexpr float kSpread = 10, kRadius = 20;
    Texture disc(100, 100, Texture::Format::Distance, kSpread);
    for (int i = 0; i < 100 * 100; ++i) {
        const float depth = kRadius - Distance(Vector2(i % 100, i / 100) + Vector2{0.5f, 0.5f}, kMiddle);
        disc.Edit()[i] = Color32::Byte(0.5f + depth / kSpread / 2);
    }
    const Material look{.outlineColor = kGreen, .outlineWidth = 0.4f, .lip = 0.5f};
    list.AddQuad(disc.Whole(), {}, {0, 0, 100, 100}, kRed, look.ForText());

    const Screenshot shot = Capture(list);
    const std::pair<int, Color> column[] = {{75, kBlue}, {72, kGreen}, {68, kRed},
                                            {31, kRed},  {22, kGreen}, {19, kBlue}};
    for (const auto& [y, color] : column) EXPECT_TRUE(Shows(shot, Vector2(50, y), color));
}

TEST_F(RenderTest, ALineKeepsItsWidthRoundCorners) {
    Make(R"(
position: [40, 40]
LineRenderer: {points: [[-2, -2], [2, -2], [2, 2], [-2, 2]], loop: true, startWidth: 0.4, endWidth: 0.4,
               startColor: '#ff0000', endColor: '#ff0000'})");
    EXPECT_EQ(CountPixels(Capture(), kRed), 44 * 44 - 36 * 36);
}

TEST_F(RenderTest, ParticlesFlyAndEndWithoutTouchingTheGamesDice) {
    Random::Seed(7);
    auto& sparks = *Make(R"(ParticleSystem: {burst: 3, rate: 20, duration: 0.5, lifetime: 2, speed: 3, direction: 90,
                                             startColor: '#ff0000', endColor: '#ff0000'})")
                        .Get<ParticleSystem>();
    RunFor(1);
    EXPECT_NEAR(sparks.ParticleCount(), 3 + 10, 1);
    const Screenshot shot = Capture();
    EXPECT_TRUE(Shows(shot, {50, 80}, kRed));
    EXPECT_TRUE(Shows(shot, kMiddle, kBlue));
    RunFor(1.6f);
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.Play();
    EXPECT_EQ(sparks.ParticleCount(), 3);

    const float next = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(next, Random::Value());
}

// Sparks thrown up from a vent as the battle's are, and a puff of cloud: a sprite on a child that its parent carries.
// A puff rides on a side of the poison that moves every frame, so its world is stale whenever the stage looks at it.
TEST_F(RenderTest, WhatMovedFarOutOfSightIsLeftOutUncomposedAndWhatMovedToTheEdgeIsDrawn) {
    SceneObject& side = Make(R"(
children:
  - name: row
    position: [0.3, -0.2]
    rotation: 17
    children:
      - name: puff
        position: [0.4, 0.1]
        scale: 1.3
        children: [{name: cloud, SpriteRenderer: {sprite: BuiltIn/white, color: '#00ff00'}}])");
    const SceneObject& cloud = *side.FindDescendant("cloud");
    const Rect box = *cloud.Get<SpriteRenderer>()->LocalBounds();
    // Moves the side so that the cloud's right edge is that far right of the view's left edge, at x = -5.
    const auto moveCloudsRightEdgeTo = [&](float x) {
        side.SetPosition({});
        const float edge = cloud.LocalToWorld().Bounds(box).Max().x;
        side.SetPosition({-5 + x - edge, 0});
        ASSERT_FALSE(cloud.IsWorldKept());
    };

    moveCloudsRightEdgeTo(-30);
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    EXPECT_FALSE(cloud.IsWorldKept()) << "its world was composed though it is far out of sight";

    // Near the edge, the true world decides, whichever side of the edge it is.
    moveCloudsRightEdgeTo(-0.01f);
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    EXPECT_TRUE(cloud.IsWorldKept());
    moveCloudsRightEdgeTo(0.01f);
    EXPECT_EQ(Stage::Draw().QuadCount(), 1);
}

// A crowd's part is told from its place in the crowd: left out, uncomposed, when the box around that place misses the
// view, drawn when the box reaches in; one moved out from under the crowd is judged where it is.
TEST_F(RenderTest, APartOfACrowdIsToldFromItsPlaceUntilItIsMovedOutOfTheCrowd) {
    SceneObject& side = Make(R"(
rotation: 17
scale: 1.2
Cluster: {margin: 1}
children:
  - name: puff
    position: [0.4, 0.1]
    children: [{name: cloud, scale: 1.3, SpriteRenderer: {sprite: BuiltIn/white, color: '#00ff00'}}])");
    SceneObject& cloud = *side.FindDescendant("cloud");
    // The view is ten units wide, around the origin: the puff's place stands half a unit left of its left edge.
    const auto putPuffAt = [&](Vector2 place) {
        side.SetPosition({});
        side.SetPosition(place - side.Require("puff").Position());
    };
    putPuffAt({-40, 0});
    EXPECT_EQ(Stage::Draw().QuadCount(), 0);
    EXPECT_FALSE(cloud.IsWorldKept()) << "its world was composed though its crowd is far out of sight";
    putPuffAt({-5.5f, 0});
    EXPECT_EQ(Stage::Draw().QuadCount(), 1);

    putPuffAt({-40, 0});
    cloud.SetParent(nullptr);
    cloud.SetPosition({});
    EXPECT_EQ(Stage::Draw().QuadCount(), 1) << "it was left out with the crowd that it left";
}

TEST_F(RenderTest, AVentOrAPuffOutOfSightIsLeftOutAndAllOfItIsDrawnInSight) {
    SceneObject& vent = Make(R"(
ParticleSystem: {loop: true, duration: 0.5, burst: 6, rate: 14, radius: 0.12, lifetime: [0.7, 1.1], speed: [1.8, 3],
                 direction: [68, 112], gravity: [0, -3.5], scale: [0.7, 1.3], startColor: '#ff0000',
                 endColor: '#ff0000'})");
    SceneObject& puff = Make(R"(
children:
  - {name: cloud, position: [0.2, 0.1], SpriteRenderer: {sprite: BuiltIn/white, color: '#00ff00', sortingOrder: 1}})");
    const ParticleSystem& sparks = *vent.Get<ParticleSystem>();
    const Camera& camera = *Camera::Main();

    // The view is ten units wide, around the origin.
    for (const Vector2 away : {Vector2{20, 0}, Vector2{-8, 3}, Vector2{0, -9}, Vector2{4, 60}}) {
        vent.SetPosition(away);
        puff.SetPosition(away + Vector2{1, 0});
        RunFor(0.4f);
        ASSERT_GT(sparks.ParticleCount(), 0);
        // The stage leaves out a renderer whose box, in the world, misses the view.
        const std::optional<Rect> bounds = sparks.LocalBounds();
        ASSERT_TRUE(bounds);
        EXPECT_FALSE(vent.LocalToWorld().Bounds(*bounds).Overlaps(camera.View())) << away.x << ", " << away.y;
        EXPECT_EQ(Stage::Draw().QuadCount(), 0) << away.x << ", " << away.y;
    }

    // Just below the view, sparks fly up into it and are drawn.
    vent.SetPosition({0, -5.5f});
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        seen = std::max(seen, Stage::Draw().QuadCount());
    }
    EXPECT_GT(seen, 0);

    // In sight, every spark is drawn, and within the box that the stage goes by; the puff comes last, at its place.
    vent.SetPosition({0, -2});
    puff.SetPosition({-3, 1});
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        const DrawList& list = Stage::Draw();
        ASSERT_EQ(list.QuadCount(), sparks.ParticleCount() + 1);
        const Rect box = (camera.WorldToScreen() * vent.LocalToWorld()).Bounds(*sparks.LocalBounds());
        const std::span<const Vertex> vertices = list.Vertices();
        for (std::size_t i = 0; i + 4 < vertices.size(); ++i) ASSERT_TRUE(box.Contains(vertices[i].position)) << i;
    }
    EXPECT_TRUE(Shows(Capture(), camera.WorldToScreenPoint({-2.8f, 1.1f}), kGreen));
}

}  // namespace
}  // namespace Orvane::Test
