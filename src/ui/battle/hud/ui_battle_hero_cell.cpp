/*
 * Drives one hero's skill button from the numbers that the battle reports. ConfigureCell looks up
 * the rage that the hero's first skill costs, RefreshCell adds up the rage gained and unlocks the
 * button when the bar is full, and UseSkill empties the bar and fires the event with the troop id.
 * Health and readiness are read back from the sliders, which thus hold part of the cell's state.
 */
#include "ui/battle/hud/ui_battle_hero_cell.h"

#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "ui/common/feedback.h"
#include "ui/common/tutorial.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleHeroCell);

namespace {
constexpr float kStartingRageShare = 0.5f;
constexpr float kGuideRage = 1000;
constexpr int kUseHeroSkillGuideId = 108;
}  // namespace

void UIBattleHeroCell::OnCreate() {
    const UIBehavior& widgets = Widgets();
    heroQualityBg = widgets.FindImage("heroQualityBg");
    heroIcon = widgets.FindImage("heroIcon");
    heroBloodSlider = widgets.FindSlider("heroBloodSlider");
    heroAngerSlider = widgets.FindSlider("heroAngerSlider");
    heroEscapeSlider = widgets.FindImage("heroEscapeSlider");
    skillOkSkeletonFire = widgets.FindObject("skillOkSkeletonFire");
    skillOkSkeletonFrame = widgets.FindObject("skillOkSkeletonFrame");
    skillBtn = widgets.FindButton("skillBtn");
    heroEscapeMask = widgets.FindObject("heroEscapeMask");
}

void UIBattleHeroCell::ConfigureCell(int heroId, int troopId) {
    this->troopId = troopId;
    const HeroData& heroData = *GetData<DataHero>().GetHeroData(heroId);
    const SkillData& skillData = *GetData<DataSkill>().GetSkillData(heroData.SkillIds.at(0));
    // A skill of another type leaves the cost at 0, which keeps the rage bar empty and the button
    // locked.
    if (skillData.CoolDownType == SkillCoolDownType::rage)
        skillAngerValue = static_cast<float>(skillData.CoolDownValue);
    else
        Log::Info("MyError: 非怒气技能");

    heroIcon->sprite = SpriteLoadManage::Sprite("PublicIcon", heroData.HeroIcon);
    UIUtility::IconPosAdapt(*heroIcon, true);
    heroQualityBg->sprite = DataHero::BattleHeroQualityBg(heroData.Quality);
    OnTap(*skillBtn, this, &UIBattleHeroCell::UseSkill);
    // Rage is passed as a gain on top of the initial 0: a cost of 600 adds 300 and half fills the
    // bar.
    RefreshCell(1, skillAngerValue * kStartingRageShare, 0);
}

void UIBattleHeroCell::RefreshCell(float bloodRatio, float angerNum, float escapeRatio) {
    // The test comes before the addition, so the sum may overshoot once: 950 of 1000 plus 100
    // gives 1050, and later gains are ignored until the skill is used.
    if (currentAngerValue < skillAngerValue) currentAngerValue += angerNum;
    heroBloodSlider->SetValue(bloodRatio);
    heroAngerSlider->SetValue(skillAngerValue > 0 ? currentAngerValue / skillAngerValue : 0);
    heroEscapeSlider->fillAmount = escapeRatio;

    const bool alive = heroBloodSlider->Value() > 0;
    heroEscapeMask->SetActive(alive && escapeRatio > 0);
    SetSkillReady(alive && heroAngerSlider->Value() >= 1);
    if (!alive) SetGrey(true);
}

void UIBattleHeroCell::GuideUseSkill() {
    // Adds to the rage already held and keeps the health shown. The escape ratio of 0 takes the
    // mask away, since UseSkill ignores presses under it.
    RefreshCell(heroBloodSlider->Value(), kGuideRage, 0);
    skillBtn->onClick.Add(this, [] { Tutorial::HidePointer(kUseHeroSkillGuideId); });
}

void UIBattleHeroCell::UseSkill() {
    if (heroEscapeMask->IsActive()) return;
    // Emptied before the event goes out, so that a handler that refreshes this cell adds to zero
    // and not to the spent rage.
    currentAngerValue = 0;
    heroAngerSlider->SetValue(0);
    SetSkillReady(false);
    GameEntry::Event().Fire<BattleFireHeroSkillEventArgs>(troopId);
}

void UIBattleHeroCell::SetSkillReady(bool ready) {
    skillBtn->interactable = ready;
    skillOkSkeletonFire->SetActive(ready);
    skillOkSkeletonFrame->SetActive(ready);
}

}  // namespace Orvane
