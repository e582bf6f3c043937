/*
 * Drives the tutorial's pointer and its speech bubble in the real level scene and checks what the
 * player gets to see. The pointer tests open the HUD, ask for a target through the HUD or
 * Tutorial, and read the outcome with PointedAt. That helper first lets time pass, so requests
 * made between two calls compete, and the state after the wait is what counts.
 */
#include "core/events/guide_events.h"
#include "hud_test.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "ui/battle/tutorial/ui_guide_form.h"
#include "ui/common/tutorial.h"

namespace Orvane::Test {
namespace {

class GuideFormsTest : public HudTest {
protected:
    // Once a request has had its time; null when the mask is gone too.
    SceneObject* PointedAt() {
        driver.Wait(0.2f);
        SceneObject* target = driver.Shown("UIGuideForm").Get<UIGuideForm>()->PointedAt();
        // The mask and the target must come and go together, so each call checks this as well.
        EXPECT_EQ(IsShown("UIGuideForm/mask"), target != nullptr);
        return target;
    }
};

TEST_F(GuideFormsTest, TheTutorialsHudShowsEachSkillWithAFingerThatItsPressSendsAway) {
    std::vector<int> finished;
    UIBattlingForm& hud = OpenHud(BattleType::Guide);
    GameEntry::Event().Subscribe<HideGuidePrintFingerEventArgs>(
        hud, [&](const HideGuidePrintFingerEventArgs& event) { finished.push_back(event.FinishedGuideId); });
    for (const std::string name : {"exitBtn", "timerPlate", "surviveInfo", "armsSkillBtn", "heroList"})
        EXPECT_FALSE(IsShown("UIBattlingForm/" + name)) << name;

    hud.GuideShowArmsSkill();
    EXPECT_EQ(PointedAt(), &driver.Shown("armsSkillBtn"));
    Play("tap armsSkillBtn\ngone finger_skeleton 0.1");
    hud.GuideShowHeroSkill();
    EXPECT_EQ(PointedAt(), &driver.Shown("UIBattlingForm/heroList/#0"));
    // While the hero's cell is pointed at, the driver must fail to tap any other button such as
    // this one.
    EXPECT_THROW(driver.Tap("armsSkillBtn"), Drive::StepFailure);
    Play("tap UIBattlingForm/skillBtn\ngone finger_skeleton 0.1");
    // The ids arrive in the order of the taps, the army's skill before the hero's.
    EXPECT_EQ(finished, (std::vector{106, 108}));

    hud.ShowBattleResult();
    EXPECT_EQ(driver.Text("rankText"), "congratulations");
}

TEST_F(GuideFormsTest, ThePointerNeverOutlivesItsReason) {
    OpenHud();
    SceneObject &leave = driver.Shown("exitBtn"), &skill = driver.Shown("armsSkillBtn");
    const auto pointAt = [](SceneObject& target) { Tutorial::PointAt(target, GuideStep::GuideBattle); };

    pointAt(leave);
    // Withdrawn before any frame has run, so the request must leave nothing behind.
    Tutorial::HidePointer();
    EXPECT_EQ(PointedAt(), nullptr);

    pointAt(leave);
    pointAt(skill);
    EXPECT_EQ(PointedAt(), &skill);
    // A target without a rectangle is refused with one logged error, and the pointer stays where
    // it was.
    pointAt(SceneObject::Create("no rectangle"));
    EXPECT_EQ(PointedAt(), &skill);
    EXPECT_EQ(log.TakeErrors("空数据错误"), 1);
    skill.SetActive(false);
    EXPECT_EQ(PointedAt(), nullptr);

    SceneObject& cell = driver.Shown("UIBattlingForm/heroList/#0");
    pointAt(cell);
    // The pointer must have reached the cell before the cell is destroyed, or the last check would
    // prove nothing.
    EXPECT_EQ(PointedAt(), &cell);
    cell.DestroyNow();
    EXPECT_EQ(PointedAt(), nullptr);
}

TEST_F(GuideFormsTest, ThePointerStandsAsideForAPopupThatOpenedBeforeItsMask) {
    OpenHud();
    SceneObject& skill = driver.Shown("armsSkillBtn");
    Tutorial::PointAt(skill, GuideStep::GuideBattle);
    // No frame is waited for between the request and the tap, so the popup gets in first.
    Play("tap exitBtn\nwait 0.4\ngone finger_skeleton 0");
    Play("tap UIBattleExitForm/noBtn\ngone UIBattleExitForm");
    EXPECT_EQ(PointedAt(), &skill);
}

TEST_F(GuideFormsTest, TheBubbleFollowsTheScreensShape) {
    Screen::Set({1080, 1920});
    Tutorial::ShowDialogue("Hello", {10, 600});
    const SceneObject& bubble = driver.Shown("UIGuideTipsForm/dialogue");
    EXPECT_EQ(driver.Text("dialogue_text"), "Hello");
    EXPECT_NEAR(bubble.LocalScale().x, 0.8547f, 0.0001f);
    // The height shrinks with the bubble, 600 * 0.8547 = 512.82, while x keeps its 10.
    EXPECT_LT(Distance(bubble.Rectangle()->AnchoredPosition(), {10, 512.82f}), 0.01f);
    Tutorial::LetGo();
    EXPECT_FALSE(bubble.IsActive());
}

}  // namespace
}  // namespace Orvane::Test
