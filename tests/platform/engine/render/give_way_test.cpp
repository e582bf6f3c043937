#include <algorithm>
#include <map>

#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/give_way.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

// A screen of 100 x 100 pixels, ten to a world unit, looking at the origin.
class GiveWayTest : public EngineTest {
protected:
    GiveWayTest() {
        Screen::Set({100, 100});
        Make("Camera: {orthographicSize: 5}");
    }

    // A square of one world unit that gives way, with two steps aside: up, then right.
    static GiveWay& Square(std::string_view color, int rank = 0, Vector2 at = {}) {
        SceneObject& square =
            Make(Format("{{SpriteRenderer: {{sprite: BuiltIn/white, color: '{0}'}}, "
                        "GiveWay: {{rank: {1}, steps: [[0, 1.5], [1.5, 0]]}}}}",
                        color, rank));
        square.SetPosition(at);
        return *square.Get<GiveWay>();
    }

    // What the frame draws, by colour: the box around each quad of it.
    static std::multimap<std::uint32_t, Rect> Quads() {
        std::multimap<std::uint32_t, Rect> quads;
        const auto vertices = Stage::Draw().Vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            Vector2 min = vertices[i].position, max = min;
            for (std::size_t j = i + 1; j < i + 4; ++j) {
                min = {std::min(min.x, vertices[j].position.x), std::min(min.y, vertices[j].position.y)};
                max = {std::max(max.x, vertices[j].position.x), std::max(max.y, vertices[j].position.y)};
            }
            const Color32 c = vertices[i].color;
            quads.emplace(c.r << 16 | c.g << 8 | c.b, Rect::Between(min, max));
        }
        return quads;
    }

    static constexpr std::uint32_t kRedKey = 0xff0000, kGreenKey = 0x00ff00, kBlueKey = 0x0000ff, kWhiteKey = 0xffffff,
                                   kGreyKey = 0x808080;
};

TEST_F(GiveWayTest, TheFirstKeepsItsPlaceTheOthersStepAsideOrAreNotDrawn) {
    GiveWay& green = Square("#00ff00");
    GiveWay& blue = Square("#0000ff");
    GiveWay& white = Square("#ffffff");
    // A part drawn below the last one goes and comes with it.
    Make("{position: [0.2, 0.2], SpriteRenderer: {sprite: BuiltIn/white, color: '#808080', size: [0.5, 0.5]}}",
         &white.Object());
    // The highest rank goes first, however late it came.
    GiveWay& red = Square("#ff0000", 1);

    auto quads = Quads();
    ASSERT_EQ(quads.count(kRedKey), 1u);
    EXPECT_EQ(quads.find(kRedKey)->second, Rect(45, 45, 10, 10));
    EXPECT_EQ(quads.find(kGreenKey)->second, Rect(45, 60, 10, 10));
    EXPECT_EQ(quads.find(kBlueKey)->second, Rect(60, 45, 10, 10));
    EXPECT_EQ(quads.count(kWhiteKey) + quads.count(kGreyKey), 0u) << "no room was left for the white one";
    EXPECT_EQ(green.Drawn(), Rect(45, 60, 10, 10));
    EXPECT_EQ(white.Drawn(), std::nullopt);

    // When the place is free again the first in line goes home; one that stepped aside stays where it went rather
    // than hop to a step that has come free; the one that waited takes what is left.
    red.Object().DestroyNow();
    quads = Quads();
    EXPECT_EQ(quads.find(kGreenKey)->second, Rect(45, 45, 10, 10));
    EXPECT_EQ(quads.find(kBlueKey)->second, Rect(60, 45, 10, 10));
    EXPECT_EQ(quads.find(kWhiteKey)->second, Rect(45, 60, 10, 10));
    EXPECT_EQ(quads.find(kGreyKey)->second, Rect(49.5f, 64.5f, 5, 5));
    EXPECT_EQ(blue.Drawn(), Rect(60, 45, 10, 10));
}

TEST_F(GiveWayTest, NoStepLeavesTheScreenAndWhatIsApartStaysPut) {
    // At the top edge the step up would be cut off, so the second one goes right.
    Square("#ff0000", 0, {0, 4.4f});
    Square("#00ff00", 0, {0, 4.4f});
    // Far enough off that they do not meet.
    Square("#0000ff", 0, {-3, -3});
    Square("#ffffff", 0, {-1.9f, -3});

    const auto quads = Quads();
    EXPECT_EQ(quads.find(kRedKey)->second, Rect(45, 89, 10, 10));
    EXPECT_EQ(quads.find(kGreenKey)->second, Rect(60, 89, 10, 10));
    EXPECT_EQ(quads.find(kBlueKey)->second, Rect(15, 15, 10, 10));
    EXPECT_EQ(quads.find(kWhiteKey)->second, Rect(26, 15, 10, 10));
}

// A crowd over a larger screen, some of it off the edges: none drawn covers another, and none is moved or hidden where
// its own place, or for one hidden any step that fits the screen, was free.
TEST_F(GiveWayTest, InACrowdNoneCoversAnotherAndNoneGivesWayToNothing) {
    constexpr float kPixelsPerUnit = 10, kHalf = 200;
    Screen::Set({2 * kHalf, 2 * kHalf});
    Camera::Main()->orthographicSize = kHalf / kPixelsPerUnit;
    RandomStream random(11);
    std::vector<GiveWay*> crowd;
    for (int i = 0; i < 400; ++i)
        crowd.push_back(&Square("#ff0000", random.Range(0, 3), {random.Range(-22.f, 22.f), random.Range(-22.f, 22.f)}));
    const Rect screen{0, 0, 2 * kHalf, 2 * kHalf};

    for (const char* frame : {"first", "second"}) {
        Stage::Draw();
        std::vector<Rect> drawn;
        for (const GiveWay* way : crowd)
            if (const auto rect = way->Drawn()) drawn.push_back(*rect);
        ASSERT_GT(drawn.size(), 100u);
        const auto covered = [&](const Rect& rect, const Rect* self) {
            return std::any_of(drawn.begin(), drawn.end(),
                               [&](const Rect& other) { return &other != self && other.Overlaps(rect); });
        };
        for (const Rect& rect : drawn) EXPECT_FALSE(covered(rect, &rect)) << frame << " frame";
        for (const GiveWay* way : crowd) {
            const Vector2 at = way->Object().Position() * kPixelsPerUnit + Vector2{kHalf, kHalf};
            const Rect home = Rect::Around(at, {kPixelsPerUnit, kPixelsPerUnit});
            if (!home.Overlaps(screen)) continue;
            const std::optional<Rect> rect = way->Drawn();
            if (rect && *rect == home) continue;
            EXPECT_TRUE(covered(home, nullptr)) << frame << " frame: one left a free place at " << at.x << ", " << at.y;
            if (rect) continue;
            for (const Vector2 step : way->steps) {
                const Rect aside{home.x + step.x * kPixelsPerUnit, home.y + step.y * kPixelsPerUnit, home.width,
                                 home.height};
                const bool fits = screen.Contains(aside.Min()) && screen.Contains(aside.Max());
                EXPECT_TRUE(!fits || covered(aside, nullptr)) << frame << " frame: one hid by a free step at " << at.x << ", " << at.y;
            }
        }
    }
}

}  // namespace
}  // namespace Orvane::Test
