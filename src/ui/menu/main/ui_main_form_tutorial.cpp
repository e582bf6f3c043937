/*
 * Leads a new player from the menu through the first steps of the tutorial: the first battle, the
 * first hero and the way back to the battle tab. OnOpen calls LaunchTutorialBattle while that
 * battle is due; otherwise HasHeroToUnlock decides whether the hero tab gets a pointer and a
 * dialogue. The steps themselves are kept by Tutorial, and this code asks it which one is due.
 */
#include "battle/control/battle_base_data.h"
#include "battle/control/ids.h"
#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/game_entry.h"
#include "core/tables/resource_ids.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_extension.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "platform/base/format.h"
#include "platform/widgets/toggle.h"
#include "ui/battle/tutorial/ui_guide_tips_form.h"
#include "ui/common/tutorial.h"
#include "ui/menu/main/ui_main_form.h"

namespace Orvane {
namespace {

constexpr int kTutorialMapId = 1001;
constexpr int kTutorialArmies = 6;

constexpr char kUnlockHeroDialogue[] =
    "Congratulations on your new hero, <color=#0d8b00>unlock him</color> and let him <color=#0d8b00>join the "
    "battle</color>!";
constexpr Vector2 kDialogueAtStart{0, 1200}, kDialogueAfterBattle{0, 600};

Participants TutorialArmies() {
    const Sprite* portrait = SpriteLoadManage::Sprite("Avatar", "ui_touxiang_1_1");
    const Sprite* frame = DataHero::HeroSlotQualityAvatarBg(HeroType::Melee);
    Participants armies;
    // Place 1 is the player, named "Hero", and places 2 to 6 become "Enemy-2" to "Enemy-6". The
    // place also picks the colour, so PlayerColorDic needs the keys 1 to 6.
    for (int place = 1; place <= kTutorialArmies; ++place) {
        const bool isPlayer = place == 1;
        armies.push_back(std::make_shared<BattleBaseData>(
            BattleType::Guide, place * kSideIdStep, isPlayer ? "Hero" : Format("Enemy-{0}", place), portrait, frame,
            BattleBaseData::PlayerColorDic().At(place), kTutorialMapId, isPlayer));
    }
    return armies;
}

}  // namespace

// The form and the event are given the same armies and map, so both describe the same battle.
void UIMainForm::LaunchTutorialBattle() {
    const Participants armies = TutorialArmies();
    const MapData* map = dataMap->GetMapData(kTutorialMapId);
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(BattleType::Guide, armies, map));
    GameEntry::Event().Fire<LoadLevelEventArgs>(BattleType::Guide, armies, map);
}

void UIMainForm::OnStartGuideStep(const StartGuideStepEventArgs& event) {
    // A tab that is on already does nothing when tapped, so the mask would keep the player from the page under it.
    if (event.ShouldStartGuideStep == GuideStep::GuideStartBattle && !battleToggle->IsOn())
        Tutorial::PointAt(battleToggle->Object(), GuideStep::GuideStartBattle);
}

void UIMainForm::OnUIGuideTipsFormOpened(const UIGuideTipsFormOpenedEventArgs& event) {
    // While the tutorial battle is due, OnOpen starts that battle instead, so the dialogue has to
    // wait.
    if (event.UIInstance && !Tutorial::IsDue(GuideStep::GuideBattle) && HasHeroToUnlock())
        event.UIInstance->ShowDialogue(kUnlockHeroDialogue, kDialogueAtStart);
}

// The step is due, and the player can carry it out. Otherwise the way to the hero tab would lead to nothing.
bool UIMainForm::HasHeroToUnlock() const {
    if (!Tutorial::IsDue(GuideStep::GuideUnlockHero) || !heroToggle->interactable) return false;
    for (const auto& [id, hero] : dataPlayer->userData.currentHeroInfoDic) {
        // Level 0 marks a hero the player has yet to unlock.
        if (hero.level != 0) continue;
        // Unlocking takes cards only.
        const HeroUpgradeType type = dataPlayer->IsCanUpgradeHero(id);
        if (type == HeroUpgradeType::CanUpgrade || type == HeroUpgradeType::LackCoin) return true;
    }
    return false;
}

void UIMainForm::PointAtHeroTab() { Tutorial::PointAt(heroToggle->Object(), GuideStep::GuideUnlockHero); }

// Shows the dialogue itself after a battle, at y 600. When the menu opens, OnUIGuideTipsFormOpened
// shows the same text at 1200.
void UIMainForm::LeadToNewHero() {
    PointAtHeroTab();
    Tutorial::ShowDialogue(kUnlockHeroDialogue, kDialogueAfterBattle);
}

}  // namespace Orvane
