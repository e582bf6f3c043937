/*
 * Builds an object from a template and checks that its battle text finds the label and the
 * animator among the objects below it.
 */
#include "ui/battle/hud/ui_battle_text.h"

#include "platform/engine/animator.h"
#include "platform/widgets/label.h"
#include "support/canvas_test.h"

namespace Orvane::Test {
namespace {

using BattleTextTest = CanvasTest;

TEST_F(BattleTextTest, FindsItsTextAndTheAnimatorThatItsTemplateNames) {
    // The animator is looked up by the child's name, and the label lies one level deeper than that
    // child.
    const SceneObject& object = Show(R"(
        size: [200, 50]
        UIBehavior: {}
        UIBattleText: {animator: mover}
        children:
          - name: mover
            inset: 0
            Animator: {states: [{name: rise, length: 1, keys: {text: {alpha: [[0, 1], [1, 0]]}}}]}
            children: [{name: text, inset: 0, Label: {text: Critical}}])");
    const UIBattleText& battleText = *object.Get<UIBattleText>();
    ASSERT_TRUE(battleText.text && battleText.animator);
    EXPECT_EQ(battleText.text->Text(), "Critical");
    // No state has been asked for, so the first one listed must be current.
    EXPECT_EQ(battleText.animator->StateName(), "rise");
}

}  // namespace
}  // namespace Orvane::Test
