/*
 * Checks that a label finds links through its scale and position, and that a fitter takes its
 * height from the wrapped text.
 */
#include "platform/widgets/label.h"

#include "support/engine_test.h"

namespace Orvane {
namespace {

using LabelTest = Test::EngineTest;

TEST_F(LabelTest, FindsALinkUnderThePointerThroughItsTransform) {
    const Label& label = *Make(R"(
size: [400, 100]
position: [1000, 500]
scale: 2
Label: {text: '<link="terms">Terms</link> apply', align: left}
)")
                              .Get<Label>();
    // At twice its size the label starts at x 600, so 620 is 10 units into the text, while 820 is
    // 110 units in and past the link.
    EXPECT_EQ(label.LinkUnder({620, 520}), "terms");
    EXPECT_EQ(label.LinkUnder({620, 560}), std::nullopt);
    EXPECT_EQ(label.LinkUnder({820, 500}), std::nullopt);
}

TEST_F(LabelTest, AFitterFollowsTheWrappedText) {
    SceneObject& object = Make("{size: [200, 10], Label: {wrap: true}, ContentSizeFitter: {height: true}}");
    Label& label = *object.Get<Label>();
    label.SetText("Congratulate everybody afterwards");
    RunFrames(1);
    // Three lines of 36 give 108.
    EXPECT_NEAR(object.Rectangle()->Size().y, 3 * 36, 0.01);
    EXPECT_EQ(label.FittedFontSize(object.Rectangle()->LocalRect()), 30);
}

}  // namespace
}  // namespace Orvane
