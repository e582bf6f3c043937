#include <algorithm>

#include "core/assets/asset_caches.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/give_way.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene.h"
#include "support/battle_test.h"
#include "support/pixels.h"

namespace Orvane {
namespace {

// What a melee shows: labels that do not cover one another, numbers that can be read, the player's heroes marked.
class UnitLookTest : public Test::BattleTest {
protected:
    // Where the frame draws each quad of this sprite, in the order drawn.
    static std::vector<Rect> DrawnQuadsOf(std::string_view atlas, std::string_view name) {
        std::vector<Rect> quads;
        for (const auto& [index, quad] : DrawnQuadsWithIndexOf(atlas, name)) quads.push_back(quad);
        return quads;
    }

    // The same, each with its place among all the quads of the frame.
    static std::vector<std::pair<std::size_t, Rect>> DrawnQuadsWithIndexOf(std::string_view atlas,
                                                                           std::string_view name) {
        const TextureRegion& region = SpriteLoadManage::Sprite(atlas, name)->region;
        const Rect uv = Rect::Between(region.At({0, 0}), region.At({1, 1}));
        const auto inside = [&](Vector2 p) {
            constexpr float kSlack = 1e-5f;
            return p.x >= std::min(uv.x, uv.Max().x) - kSlack && p.x <= std::max(uv.x, uv.Max().x) + kSlack &&
                   p.y >= std::min(uv.y, uv.Max().y) - kSlack && p.y <= std::max(uv.y, uv.Max().y) + kSlack;
        };
        std::vector<std::pair<std::size_t, Rect>> quads;
        const auto vertices = Orvane::Stage::Draw().Vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            bool ours = vertices[i].page == static_cast<float>(region.page);
            Vector2 min = vertices[i].position, max = min;
            for (std::size_t j = i; j < i + 4; ++j) {
                ours = ours && inside(vertices[j].uv);
                min = {std::min(min.x, vertices[j].position.x), std::min(min.y, vertices[j].position.y)};
                max = {std::max(max.x, vertices[j].position.x), std::max(max.y, vertices[j].position.y)};
            }
            if (ours) quads.emplace_back(i / 4, Rect::Between(min, max));
        }
        return quads;
    }

    // The plate of every health label drawn: three slices each, one after another.
    static std::vector<Rect> DrawnPlates() {
        const std::vector<Rect> slices = DrawnQuadsOf("UnitAtk", "bar_back");
        std::vector<Rect> plates;
        for (std::size_t i = 0; i + 2 < slices.size(); i += 3)
            plates.push_back(Rect::Between(slices[i].Min(), slices[i + 2].Max()));
        EXPECT_EQ(slices.size() % 3, 0u);
        return plates;
    }

    // Points the camera there for the frames that are drawn next, until the battle moves it.
    static void LookAt(Vector2 point) { Camera::Main()->Object().SetPosition(point); }

    static testing::AssertionResult NoneOverlap(const std::vector<Rect>& rects) {
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].Overlaps(rects[j]))
                    return testing::AssertionFailure()
                           << "the " << i << "th and the " << j << "th of " << rects.size() << " overlap";
        return testing::AssertionSuccess();
    }
};

TEST_F(UnitLookTest, TheLabelsOfArmiesInOneMeleeAllShowAndNoneCoversAnother) {
    Stage({{{0, 0}, {1, 2}}, {{0.3f, 0.1f}, {3}}, {{-0.2f, -0.1f}, {4}}, {{0.1f, 0.2f}, {5}}});
    AddMonster(1, {0.2f, 0});
    LookAt({0, 0});
    const std::vector<Rect> plates = DrawnPlates();
    EXPECT_EQ(plates.size(), 5u);
    EXPECT_TRUE(NoneOverlap(plates));
}

TEST_F(UnitLookTest, ManyHitsOnOneSpotShowNumbersThatDoNotLieOnOneAnother) {
    Stage({{{0, 0}}, {{0, 1.5f}}});
    LookAt({0, 1.5f});
    EntityUnitLogicBase& target = Hero(kRobot);
    std::vector<const GiveWay*> numbers;
    for (int i = 0; i < 12; ++i) {
        target.ReceiveDamage(Blow(96));
        driver.Frame();
    }
    Scene::Root().Walk([&](SceneObject& object) {
        if (object.Name() == "number_text" && object.IsActiveInScene()) numbers.push_back(object.Get<GiveWay>());
    });
    ASSERT_GE(numbers.size(), 12u);
    LookAt({0, 1.5f});
    Orvane::Stage::Draw();
    std::vector<Rect> drawn;
    for (const GiveWay* number : numbers)
        if (number->Drawn()) drawn.push_back(*number->Drawn());
    EXPECT_GE(drawn.size(), 3u) << "a few of them step aside rather than wait";
    EXPECT_LT(drawn.size(), numbers.size()) << "there is no room for all of them";
    EXPECT_TRUE(NoneOverlap(drawn));
}

TEST_F(UnitLookTest, ThePlayersHeroesAreMarkedOverAnyCrowd) {
    Stage({{{0, 0}, {1, 2}, 2}, {{0, 0}, {3, 4}, 12}});
    // The hero that is not the main one stands in the thick of the enemy, which is drawn in front of it.
    EntityUnitLogicBase& second = Hero(kPlayerSideId, 2);
    second.MoveTo({3, 0});
    for (auto& [id, unit] : level->allUnits)
        if (unit->SideId() == kRobot) unit->MoveTo(Vector2{3, -0.2f} + unit->Position() * 0.05f);

    LookAt({0, 0});
    const std::vector<Rect> marks = DrawnQuadsOf("UnitAtk", "own_mark");
    ASSERT_EQ(marks.size(), 1u) << "the main hero's label marks it, and no enemy hero is marked";
    const Vector2 head = Camera::Main()->WorldToScreenPoint(second.Position() + Vector2{0, 2.1f});
    EXPECT_NEAR(marks[0].Centre().x, head.x, 1);
    EXPECT_GT(marks[0].Centre().y, head.y);
    EXPECT_TRUE(Orvane::Test::Shows(Orvane::Test::Capture(), marks[0].Centre() + Vector2{0, marks[0].height * 0.3f},
                                    SideOf(kPlayerSideId).SideColor, 12));
}

TEST_F(UnitLookTest, ThePlayersRingLiesOverTheRingsThatCrossIt) {
    Stage({{{0, 0}}, {{1, 0}}, {{-1, 0.5f}}});
    LookAt({0, 0});
    // Every army's ring is the same white sprite in its own colour, so they are told apart by where they are.
    const auto rings = DrawnQuadsWithIndexOf("UnitAtk", "renwudiquan_1");
    ASSERT_EQ(rings.size(), 3u);
    const auto ringOf = [&](int sideId) {
        const Vector2 centre = Camera::Main()->WorldToScreenPoint(Hero(sideId).Position());
        return *std::min_element(rings.begin(), rings.end(), [&](const auto& a, const auto& b) {
            return (a.second.Centre() - centre).Length() < (b.second.Centre() - centre).Length();
        });
    };
    const auto own = ringOf(kPlayerSideId);
    for (const int robot : {kRobot, kSecondRobot}) {
        const auto other = ringOf(robot);
        ASSERT_NE(other.first, own.first);
        EXPECT_TRUE(other.second.Overlaps(own.second));
        EXPECT_LT(other.first, own.first) << "the robot's ring is drawn over the player's";
    }
}

}  // namespace
}  // namespace Orvane
