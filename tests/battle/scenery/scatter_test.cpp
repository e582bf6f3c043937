/*
 * Draws one scattered map whole, then again through four clip rectangles, and holds each clipped
 * list against the whole one. Quads are matched by the raw bytes of their corners, so both
 * drawings must use the same transform. The order, the edges and the number of quads are checked
 * apart.
 */
#include "battle/scenery/scatter.h"

#include <array>
#include <cmath>
#include <cstring>

#include "platform/engine/render/draw_list.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

using Quad = std::array<Vector2, 4>;

std::vector<Quad> QuadsIn(const DrawList& list) {
    std::vector<Quad> quads;
    const auto vertices = list.Vertices();
    // Written as i + 3 < size because size - 3 would wrap round on an empty list.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
        quads.push_back(
            {vertices[i].position, vertices[i + 1].position, vertices[i + 2].position, vertices[i + 3].position});
    return quads;
}

Rect BoundsOf(const Quad& quad) {
    Vector2 low = quad[0], high = quad[0];
    for (const Vector2 corner : quad) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::Between(low, high);
}

using Scatters = EngineTest;

// Ground cover is drawn by the scatter itself, piece by piece, from the top of the map down. Whatever part of a wide
// map is in sight, it must draw all that shows there, little beyond, and in the order of the whole.

TEST_F(Scatters, DrawWhatIsInSightInTheOrderOfTheWholeMap) {
    Scatter& scatter =
        Make("{size: [120, 40], Scatter: {sprites: [BuiltIn/white], spacing: 1, clump: 2}}").Require<Scatter>();
    RunFrames(1);
    const Affine toScreen = Affine::From({700, 300}, 0, {10, 10});
    DrawList whole;
    whole.Begin({1400, 600}, kBlack);
    scatter.Draw(whole, toScreen);
    const std::vector<Quad> all = QuadsIn(whole);
    ASSERT_GT(all.size(), 3000u);

    for (const Rect sight :
         {Rect{0, 0, 200, 600}, Rect{600, 250, 150, 100}, Rect{1300, 500, 100, 100}, Rect{-500, -500, 400, 400}}) {
        DrawList part;
        part.Begin({1400, 600}, kBlack);
        part.PushClip(sight);
        scatter.Draw(part, toScreen);
        // The search only moves forward. If the whole is A B C D, a part of B D passes, while D B
        // runs next to the end and fails.
        std::size_t next = 0, inside = 0;
        float above = INFINITY;
        for (const Quad& quad : QuadsIn(part)) {
            EXPECT_TRUE(BoundsOf(quad).Overlaps(sight));
            EXPECT_LE(BoundsOf(quad).Centre().y, above) << "drawn from the top down";
            above = BoundsOf(quad).Centre().y;
            while (next < all.size() && std::memcmp(&all[next], &quad, sizeof(Quad)) != 0) ++next;
            EXPECT_LT(next, all.size()) << "a quad out of the whole map's order";
            ++next;
        }
        // One pixel less on each side, so a quad that barely touches the clip's edge may be drawn
        // or left out.
        const Rect wellInside = Rect::Around(sight.Centre(), sight.Size() - Vector2{2, 2});
        for (const Quad& quad : all) inside += BoundsOf(quad).Overlaps(wellInside);
        EXPECT_GE(QuadsIn(part).size(), inside);
        EXPECT_LT(QuadsIn(part).size(), all.size() / 3);
    }
}

}  // namespace
}  // namespace Orvane::Test
