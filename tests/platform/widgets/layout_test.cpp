/*
 * Checks where layout groups put their children and how much area graphics cover. The layout tests
 * compare bounds worked out by hand, and the graphics tests add up the drawn quads with Ink.
 */
#include "platform/widgets/layout.h"

#include "platform/engine/render/stage.h"
#include "platform/widgets/image.h"
#include "support/canvas_test.h"

namespace Orvane {
namespace {

using Layout = Test::CanvasTest;

TEST_F(Layout, NestedGroupsFitTheirContentInOneRebuild) {
    SceneObject& column = Show(R"(
        {name: column, anchor: bottom-left, pivot: bottom-left, size: [340, 0],
         ColumnLayout: {padding: 10, spacing: 5}, ContentSizeFitter: {height: true}, children: [
            {name: title, size: [100, 40]},
            {name: hidden, size: 500, active: false},
            {name: free, size: 500, IgnoreLayout: {}},
            {name: grid, size: [320, 0], GridLayout: {cellSize: [100, 50], spacing: 10},
             ContentSizeFitter: {height: true}, children: [{name: a}, {name: b}, {name: c}, {name: d}]}]})");
    RebuildLayoutNow(column);
    // The grid has two rows of 50 with 10 between, which is 110. With the title's 40, the spacing
    // of 5 and 10 of padding at each end, that makes 175. The hidden and the ignored child add
    // nothing.
    EXPECT_EQ(Bounds("column"), (Rect{0, 0, 340, 175}));
    EXPECT_EQ(Bounds("title"), (Rect{120, 125, 100, 40}));
    // Three cells of 100 with two gaps of 10 just fill the width of 320, so c ends the first row
    // and d starts the second.
    EXPECT_EQ(Bounds("c"), (Rect{230, 70, 100, 50}));
    EXPECT_EQ(Bounds("d"), (Rect{10, 10, 100, 50}));
}

TEST_F(Layout, ARowFollowsItsChildrenButLetsThemBeAnimated) {
    SceneObject& row = Show("{size: 400, RowLayout: {spacing: 20}, children: [{name: a, size: 100}]}");
    RunFrames(1);
    Named("a").SetLocalPosition({0, 33});
    RunFrames(1);
    // Nothing in the row has changed since its last layout, so the moved child is left where it
    // was put.
    EXPECT_EQ(Named("a").LocalPosition(), Vector2(0, 33));

    Make("{name: b, size: 100}", &row);
    RunFrames(1);
    // Two children of 100 and a gap of 20 take 220, so their centres lie 60 to either side of the
    // middle.
    EXPECT_EQ(Named("a").LocalPosition(), Vector2(-60, 0));
    Named("b").DestroyNow();
    // The number of children is the same as at the last frame, so counting them would not be
    // enough to notice the swap.
    Make("{name: replacement, size: 100}", &row);
    RunFrames(1);
    EXPECT_EQ(Named("replacement").LocalPosition(), Vector2(60, 0));
}

// The area of all that is drawn, each quad weighted by its alpha.
float Ink() {
    const auto vertices = Stage::Draw().Vertices();
    float ink = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        // Half the cross product of the diagonals is the area. For 200 by 100 it is 40000 / 2 =
        // 20000.
        const float area = Cross(vertices[i + 2].position - vertices[i].position,
                                 vertices[i + 3].position - vertices[i + 1].position) /
                           2;
        // The sign depends on the winding, so it is dropped, and the first vertex gives the alpha
        // for the whole quad.
        ink += std::abs(area) * vertices[i].color.ToColor().a;
    }
    return ink;
}

using Graphics = Test::CanvasTest;

TEST_F(Graphics, CoverWhatTheirFieldsSay) {
    // The whole rectangle is 20000, and a fill or alpha takes its share: 0.375 of it is 7500.
    // Keeping the aspect leaves a square of 100 by 100, while uvRect changes what is sampled and
    // not the area.
    const struct {
        const char* fields;
        float ink;
    } cases[] = {
        {"Image: {}", 20000},
        {"Image: {}, CanvasGroup: {alpha: 0.2}", 4000},
        {"Image: {fill: top, fillAmount: 0.3}", 6000},
        {"Image: {fill: clockwise, fillAmount: 0.375}", 7500},
        {"Image: {fill: counter-clockwise, fillAmount: 1}", 20000},
        {"Image: {fill: clockwise, fillAmount: 0}", 0},
        {"Image: {sprite: 0_Common/glow, preserveAspect: true}", 10000},
        {"Image: {sprite: 0_Common/panel}", 20000},
        {"RawImage: {uvRect: [-0.3, 0, 2, 1]}", 20000},
    };
    for (const auto& each : cases) {
        SceneObject& object = Show(std::string("{size: [200, 100], ") + each.fields + "}");
        EXPECT_NEAR(Ink(), each.ink, 1) << each.fields;
        // Ink adds up all that is on the stage, so each case has to go before the next.
        object.DestroyNow();
    }
}

}  // namespace
}  // namespace Orvane
