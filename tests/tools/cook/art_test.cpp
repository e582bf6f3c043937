/*
 * Cooks small SVG drawings from a temporary content folder, starts an engine on the result and
 * checks the sprites by their numbers and by the pixels they draw. A test writes its sources with
 * Put, calls CookArt, and only then looks sprites up or draws them, because CookArt is what starts
 * the engine. Other cases cook twice to see what is reused, or break a source or a cooked page to
 * read the error.
 */
#include "cook/art/art.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "cook/kitchen.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/pages.h"
#include "support/pixels.h"
#include "support/test_files.h"

namespace Orvane::Test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1};

class ArtTest : public testing::Test {
protected:
    void Put(const std::string& file, std::string_view svg) { Cook::WriteFile(content / ("art/" + file), svg); }

    void CookArt() {
        Cook::CookAtlases(kitchen, Cook::ReadArt(kitchen));
        // emplace ends the engine of an earlier cook before starting the next, so a test that
        // cooks twice looks at the second result.
        engine.emplace(EngineOptions{build.Path(), build / "data"});
    }

    static const Sprite& Named(const char* name) { return *DataNode::OfText(name).As<const Sprite*>(); }

    // The sprite stretched over a black screen.
    static Screenshot Draw(const char* name, Vector2 size = {20, 20}) {
        DrawList list;
        list.Begin(size, kBlack);
        list.AddQuad(Named(name).region, {}, Rect::Between({}, size), kWhite);
        return Capture(list);
    }

    // The kitchen takes the paths of these folders, so they come first; destruction runs in
    // reverse, which ends the engine before they go.
    TempFolder content, build;
    Cook::Kitchen kitchen{content.Path(), build.Path()};
    std::optional<Engine> engine;
};

TEST_F(ArtTest, ReadsBoxesPivotsAndBordersAndDrawsUpright) {
    // The pivot is written in drawing units and kept as a share of the box, counted from the lower
    // left: (15 - 10) / 20 = 0.25 across, and y 50 is the bottom edge of a box from 10 to 50,
    // hence 0. The size stays 20 by 40 in spite of data-resolution.
    Put("A/lone.svg", R"(<svg viewBox="10 10 20 40" data-resolution="2" data-pivot="15 50" data-border="1 2 3 4">
        <path d="M10 10h20v20h-20z" fill="#f00"/><path d="M10 30h20v20h-20z" fill="#00f"/></svg>)");
    // Without a box the drawing is measured: radius 8 plus half the stroke makes 19 across, and
    // the expected 22 leaves 1.5 on each side. At 50 pixels per unit, the centre at x -10 lands at
    // -0.2.
    Put("A/sheet.svg", R"(<svg data-pixels-per-unit="50"><g id="ring" data-pivot="0 0">
        <circle cx="-10" r="8" stroke="#fff" stroke-width="3"/></g></svg>)");
    CookArt();

    const Sprite &lone = Named("A/lone"), &ring = Named("A/ring");
    EXPECT_EQ(lone.size, Vector2(20, 40));
    EXPECT_EQ(lone.pivot, Vector2(0.25f, 0));
    EXPECT_EQ(lone.border.bottom, 4);
    EXPECT_LT(Distance(ring.WorldRect().Centre(), {-0.2f, 0}), 1e-5f);
    EXPECT_EQ(ring.size, Vector2(22, 22));
    const Screenshot shot = Draw("A/lone");
    EXPECT_TRUE(Shows(shot, {0, 19}, kRed));
    EXPECT_TRUE(Shows(shot, {19, 0}, kBlue));
}

TEST_F(ArtTest, MakesVariantsFromTablesSwapsAndLibraries) {
    Put("_shared.svg", R"(<svg><style>.paint {fill: $paint}</style><rect id="all" width="20" height="20"/></svg>)");
    // The swap has to reach the stop inside the gradient, yet leave #f00000 alone although it
    // begins with #f00. The copy also adds its own rect to what it takes from base, so from top to
    // bottom it shows #f00000, blue and green.
    Put("A/sheet.svg", R"svg(<svg data-box="20 20">
        <linearGradient id="flat"><stop stop-color="#f00"/></linearGradient>
        <g id="t_$n" data-each="n paint: 1 #f00; 2 #0f0"><use href="#all" class="paint"/></g>
        <g id="base"><use href="#all" fill="url(#flat)"/><rect width="20" height="5" fill="#f00000"/></g>
        <g id="copy" data-like="base" data-swap="#f00=#00f"><rect y="15" width="20" height="5" fill="#0f0"/></g>
        </svg>)svg");
    CookArt();

    EXPECT_EQ(CountPixels(Draw("A/t_1"), kRed), 400);
    EXPECT_EQ(CountPixels(Draw("A/t_2"), kGreen), 400);
    const Screenshot copy = Draw("A/copy");
    EXPECT_TRUE(Shows(copy, {10, 18}, Color::FromHex(0xf00000)));
    EXPECT_TRUE(Shows(copy, {10, 10}, kBlue));
    EXPECT_TRUE(Shows(copy, {10, 2}, kGreen));
}

TEST_F(ArtTest, ManyPagesAreOneDrawCallAndNeighboursNeverBleed) {
    Put("A/sheet.svg", R"(<svg><g id="$n" data-box="$side $side" data-each="n side c: big1 1301 #f00; big2 1301 #0f0;
        r 37 #f00; g 37 #0f0; b 37 #00f"><rect width="2000" height="2000" fill="$c"/></g></svg>)");
    CookArt();

    ASSERT_NE(Named("A/big1").region.page, Named("A/big2").region.page);
    DrawList list;
    list.Begin({20, 10}, kBlack);
    list.AddQuad(Named("A/big1").region, {}, {0, 0, 10, 10}, kWhite);
    list.AddQuad(Named("A/big2").region, {}, {10, 0, 10, 10}, kWhite);
    EXPECT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(CountPixels(Capture(list), kGreen), 100);
    // Drawn both smaller and larger than its 37 pixels, the green square must stay green to its
    // edges; red or blue from a neighbour would lower the count, for side 9 below 81.
    for (const int side : {9, 200}) EXPECT_EQ(CountPixels(Draw("A/g", Vector2(side, side)), kGreen), side * side);
}

TEST_F(ArtTest, CooksAgainOnlyWhatChangedAndDropsWhatIsGone) {
    const auto sheet = [](const char* color) {
        return Format(R"(<svg data-box="20 20"><g id="same"><circle r="9"/></g>
            <g id="changed"><rect width="20" height="20" fill="{0}"/></g></svg>)",
                      color);
    };
    Put("A/sheet.svg", sheet("#f00"));
    Put("B/sheet.svg", sheet("#f00"));
    Put("atlases.yaml", "[Empty]");
    CookArt();
    EXPECT_EQ(Named("A/changed").region.uv, Named("B/changed").region.uv);
    const std::string kept = kitchen.ScratchPath("art/A/same.raster");
    const auto longAgo = std::filesystem::last_write_time(kept) - std::chrono::hours(1);
    // Set back by an hour, the time reveals whether the second cook writes this file again, even
    // if both cooks run within one tick of the file clock.
    std::filesystem::last_write_time(kept, longAgo);

    Put("A/sheet.svg", sheet("#0f0"));
    std::filesystem::remove_all(content / "art/B");
    CookArt();
    EXPECT_EQ(CountPixels(Draw("A/changed"), kGreen), 400);
    EXPECT_TRUE(std::filesystem::last_write_time(kept) == longAgo);
    EXPECT_FALSE(Assets::Exists(SpriteAtlas::PathOf("B")));
    EXPECT_TRUE(SpriteAtlas::Named("Empty").Sprites().empty());
}

TEST_F(ArtTest, StopsWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g id="a"><rect></g>)", "rect"},
        {R"(<g id="a"><use href="#nowhere"/></g>)", "nothing has the id 'nowhere'"},
        {R"(<g id="a" data-box="1 2 3"/>)", "data-box cannot take 3 numbers"},
        {R"(<g id="a" data-box="9 wide"/>)", "'wide' is not a number"},
        {R"(<g id="a" data-box="9 9" data-border="5"/>)", "does not fit"},
        {R"(<g id="a" data-box="9 5000"/>)", "lower its data-resolution"},
        {R"(<g id="a"/>)", "draws nothing"},
        {R"(<g id="a" data-like="a"/>)", "circle"},
        {R"(<g id="a" data-each="n: 1; 2"/>)", "already a sprite 'a'"},
        {R"(<g id="a$n" data-each="n c: 1 red; 2"/>)", "needs 2 values"},
    };
    for (const auto& [group, reason] : cases) {
        // The group stands on the third line, the one each message must name. Every round
        // overwrites bad.svg, so a case meets only its own mistake.
        Put("A/bad.svg", Format("<svg>\n\n{0}\n</svg>", group));
        EXPECT_THAT([&] { CookArt(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("content/art/A/bad.svg:3: "), HasSubstr(reason))));
    }
}

TEST_F(ArtTest, ADamagedPageIsReportedByName) {
    CookArt();
    // The engine is already running when page 0 shrinks to five bytes, so the error has to come
    // from drawing with the page, not from starting up.
    kitchen.Write(Pages::PathOf(0), "short");
    EXPECT_THAT([] { Draw("BuiltIn/white"); }, ThrowsMessage<ContentError>(HasSubstr("0.page")));
}

}  // namespace
}  // namespace Orvane::Test
