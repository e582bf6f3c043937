/*
 * Checks how the game's screen is fitted into windows of different shapes, and which page
 * addresses may be handed to the browser.
 */
#include <gmock/gmock.h>

#include "cook/kitchen.h"
#include "platform/host/page_address.h"
#include "platform/host/viewport.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

TEST(Viewport, ShowsAWholePhoneWithBarsWhereTheWindowIsTooWideOrNarrow) {
    const Vector2 window = Viewport::WindowFor({1920, 1080});
    EXPECT_LT(window.y, 1020);
    EXPECT_EQ(Viewport::Within(window).area, Rect::Between({}, window));
    EXPECT_NEAR(Viewport::Within(window).screenSize.y, 1560, 2);

    const Viewport wide = Viewport::Within({1250, 800});
    EXPECT_EQ(wide.area, (Rect{400, 0, 450, 800}));
    // ToScreen takes fractions of the window with y counted downwards: 400 of 1250 across at the
    // bottom is the screen's origin, and 850 at the top is its far corner.
    EXPECT_LT(Distance(wide.ToScreen({400.f / 1250, 1}), {}), 0.01f);
    EXPECT_LT(Distance(wide.ToScreen({850.f / 1250, 0}), wide.screenSize), 0.01f);
    // A narrow window is used in its full width, and 300 of width allows no more than about 700 of
    // height.
    EXPECT_NEAR(Viewport::Within({300, 1000}).area.height, 700, 2);
    EXPECT_GT(Viewport::Within({0, 0}).area.height, 0);
}

TEST(BrowserAddress, PassesOnlyWebAddressesAndTheGamesOwnPages) {
    LogWatch log;
    const TempFolder folder;
    for (const char* file : {"Pages/terms.html", "Pages/run.sh", "secret.html"})
        Cook::WriteFile(folder / "a game/Assets/GameMain/" + file, "text");
    const Engine engine({folder / "a game", folder / "data"});

    EXPECT_EQ(BrowserAddress("https://example.org/a?b=$(c)"), "https://example.org/a?b=$(c)");
    EXPECT_THAT(BrowserAddress("Pages/terms.html").value_or(""),
                testing::MatchesRegex("file:///.*/a%20game/Assets/GameMain/Pages/terms.html"));
    EXPECT_FALSE(BrowserAddress(""));
    EXPECT_EQ(log.TakeWarnings("not opened"), 0);
    for (const char* address : {"file:///etc/passwd", "javascript:x", "--help", "https://", "http://a b", "http://a\nb",
                                "Pages/../secret.html", "Pages/run.sh", "Pages/none.html"}) {
        EXPECT_FALSE(BrowserAddress(address)) << address;
        // Each of these refusals warns exactly once, while the empty address above is refused
        // without a word.
        EXPECT_EQ(log.TakeWarnings("not opened"), 1) << address;
    }
}

}  // namespace
}  // namespace Orvane::Test
