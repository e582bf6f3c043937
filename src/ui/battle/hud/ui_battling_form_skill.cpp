// The HUD's army-skill button.
#include "battle/control/ids.h"
#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_skill.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/battle/hud/ui_battling_form.h"
#include "ui/common/tutorial.h"

namespace Orvane {
namespace {

// CoolDownValue is divided by this to give seconds, so 12000 becomes 12. SkillDurationTime is used
// as seconds without scaling.
constexpr float kMillisecondsPerSecond = 1000;
// The mask waits for the press effect.
constexpr float kMaskDelay = 0.4f, kMaskFadeSeconds = 0.3f;
constexpr int kUseArmySkillGuideId = 106;

}  // namespace

void UIBattlingForm::InitArmsSkill() {
    const SkillData& skillData = *GetData<DataSkill>().GetSkillData(kArmySkillId);
    // A timer at or below zero is idle, so RefreshArmsSkillTime does nothing until UseArmsSkill
    // sets them.
    skillCDTimer = skillDurationTimer = -1;
    skillCDTime = static_cast<float>(skillData.CoolDownValue) / kMillisecondsPerSecond;
    // A skill without a duration gets -1, which makes UseArmsSkill go straight to the cool-down
    // display.
    skillDurationTime = skillData.SkillDurationTime > 0 ? skillData.SkillDurationTime : -1;
    // Only logged; the values stay in use. The button comes back when the cool-down ends, which in
    // this case is while the skill still lasts.
    if (skillDurationTime > skillCDTime) Log::Error("MyError: 持续时间比CD时间还长");

    skillIcon->sprite = SpriteLoadManage::Sprite("PublicIcon", skillData.SkillIcon);
    skillNameText->SetText(skillData.Name);
    for (Graphic* whileUsed :
         std::initializer_list<Graphic*>{clickSkeleton, coolCountDownMask, durationCountDownMask, skillCountDownText})
        whileUsed->Object().SetActive(false);
    armsSkillBtn->interactable = true;
    // In the guide battle the button stays hidden until GuideShowArmsSkill brings it out.
    SetArmsSkillShown(!IsGuide());
}

void UIBattlingForm::SetArmsSkillShown(bool shown) {
    armsSkillBtn->Object().SetActive(shown);
    skillNameText->Object().SetActive(shown);
}

// The click listener added here only takes the pointer away.
void UIBattlingForm::GuideShowArmsSkill() {
    SetArmsSkillShown(true);
    armsSkillBtn->onClick.Add(this, [] { Tutorial::HidePointer(kUseArmySkillGuideId); });
    Tutorial::PointAt(armsSkillBtn->Object(), GuideStep::GuideBattle);
}

// Starts both timers from the same press and locks the button until RefreshArmsSkillTime sees the
// cool-down end. The battle learns of the press through the event fired last.
void UIBattlingForm::UseArmsSkill() {
    armsSkillBtn->interactable = false;
    clickSkeleton->Object().SetActive(true);
    clickSkeleton->Play("animation");

    skillCDTimer = skillCDTime;
    skillDurationTimer = skillDurationTime;
    // The previous use left the fills at or below zero, so both masks are refilled before either
    // is shown.
    coolCountDownMask->fillAmount = durationCountDownMask->fillAmount = 1;
    const bool lasts = skillDurationTime > 0;
    skillCountDownText->Object().SetActive(true);
    ShowSkillSeconds(lasts ? skillDurationTime : skillCDTime);
    // Only one mask is revealed here. For a lasting skill the cool-down mask waits until
    // RefreshArmsSkillTime swaps the two.
    Image* mask = lasts ? durationCountDownMask : coolCountDownMask;
    Tween::After(this, kMaskDelay, [this, mask] { Reveal(*mask, kMaskFadeSeconds); });

    GameEntry::Event().Fire<BattleFireArmsSkillEventArgs>(kArmySkillId);
}

// The cool-down runs from the press, alongside the duration.
void UIBattlingForm::RefreshArmsSkillTime(float elapseSeconds) {
    // With a cool-down of 10 s and a duration of 4 s, the text first counts 4 down to 0. The
    // cool-down mask then appears already at 0.6, and the text goes on from 6.0.
    if (skillDurationTimer > 0) {
        skillDurationTimer -= elapseSeconds;
        ShowSkillSeconds(skillDurationTimer);
        durationCountDownMask->fillAmount = skillDurationTimer / skillDurationTime;
        // Reached once per use, because the timer then stays at or below zero until the next
        // press. A skill without a duration never enters this block and fires no such event.
        if (skillDurationTimer <= 0) {
            durationCountDownMask->Object().SetActive(false);
            coolCountDownMask->Object().SetActive(true);
            GameEntry::Event().Fire<BattleArmsSkillLoseEfficacyEventArgs>(kArmySkillId);
        }
    }
    if (skillCDTimer > 0) {
        skillCDTimer -= elapseSeconds;
        coolCountDownMask->fillAmount = skillCDTimer / skillCDTime;
        // The cool-down takes over the text only once the duration is over. In the frame where the
        // duration ends, this replaces the zero or negative number written above.
        if (skillDurationTimer <= 0) ShowSkillSeconds(skillCDTimer);
        if (skillCDTimer <= 0) {
            armsSkillBtn->interactable = true;
            coolCountDownMask->Object().SetActive(false);
            skillCountDownText->Object().SetActive(false);
        }
    }
}

void UIBattlingForm::ShowSkillSeconds(float seconds) { skillCountDownText->SetText(Format("{0:.1f}", seconds)); }

}  // namespace Orvane
