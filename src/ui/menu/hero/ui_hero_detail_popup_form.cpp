/*
 * Shows the heroes of a given list page by page and sells the next level of the one on view.
 * OnOpen takes the list and draws the first page, and OnUpdate waits for the entrance animation
 * before it binds the buttons. Turning a page or buying a level runs RefreshUI, which reads the
 * player's data anew and stores the upgrade state and price that a later tap relies on. A purchase
 * is saved before other screens are told of it by events.
 */
#include "ui/menu/hero/ui_hero_detail_popup_form.h"

#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_utility.h"
#include "core/util/int_string_utility.h"
#include "data/managers/data_hero.h"
#include "platform/engine/animator.h"
#include "platform/engine/fields.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/slider.h"
#include "ui/common/feedback.h"
#include "ui/common/form_param.h"
#include "ui/common/hero_card.h"
#include "ui/common/tutorial.h"
#include "ui/menu/hero/hero_detail_cells.h"
#include "ui/menu/hero/hero_widgets.h"

namespace Orvane {

ORVANE_COMPONENT(UIHeroDetailPopupForm);

namespace {

constexpr std::string_view kPopInState = "UICardDetailPopupForm";
constexpr float kRiseEffectScale = 0.7f;
constexpr Vector2 kFarewellPlace{0, 600};

struct Effect {
    std::string_view widget, animation;
};
// Hidden on opening, then played together after an upgrade.
constexpr Effect kUpgradeEffects[] = {
    {"combatPowerUpSkeleton", "up"}, {"combatPowerChangeLightSkeleton", "up"}, {"updateLevelSkeleton", "animation"}};

}  // namespace

void UIHeroDetailPopupForm::OnCloseBtnClick() {
    PlayTapSound();
    // The finger and the bubble may be this popup's even when no step follows.
    Tutorial::LetGo();
    // Comes after LetGo, which would cancel a pointer that this event's listeners had just asked
    // for.
    if (Tutorial::IsDue(GuideStep::GuideStartBattle))
        GameEntry::Event().Fire<StartGuideStepEventArgs>(GuideStep::GuideStartBattle);
    Close();
}

void UIHeroDetailPopupForm::Read(Fields& fields) {
    fields.Require("heroAttributeCellPrefab", heroAttributeCellPrefab);
    fields.Require("heroSkillCellPrefab", heroSkillCellPrefab);
    fields.Require("popIn", popIn);
}

void UIHeroDetailPopupForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    widgets_ = &Object().Require<UIBehavior>();
    // The effect follows the scale of the UI root: a root scale of 2 gives 1.4.
    widgets_->FindObject("combatPowerUpSkeleton")->SetLocalScale(GameEntry::UI().GetUIRootScale() * kRiseEffectScale);
}

void UIHeroDetailPopupForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    const auto param = ParamOrClose<UIHeroDetailParam>(*this, userData);
    if (!param) return;
    heroIdList = param->List.first;
    currentHeroIndex = param->List.second;
    for (const Effect& effect : kUpgradeEffects) widgets_->FindObject(effect.widget)->SetActive(false);
    // Arms OnPoppedIn for this opening. The flag starts out true, so updates before the first
    // opening do nothing.
    isCompletePopAnim = false;
    TurnPage(0);
}

void UIHeroDetailPopupForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    // A skeleton may still be loading for the figures when the popup closes, hence the new refs at
    // this point.
    figures_.RenewRefs();
}

void UIHeroDetailPopupForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // The name is checked too, as the time belongs to whichever state is playing. A time of 1 is
    // one full playing: 0.98 still waits, 1.02 is done.
    if (!isCompletePopAnim && popIn->StateName() == kPopInState && popIn->NormalizedTime() > 1) OnPoppedIn();
}

void UIHeroDetailPopupForm::OnPoppedIn() {
    isCompletePopAnim = true;
    Button& upgradeBtn = *widgets_->FindButton("upgradeBtn");
    if (Tutorial::IsDue(GuideStep::GuideUpgradeHero)) {
        if (CanUpgrade()) {
            Tutorial::PointAt(upgradeBtn.Object(), GuideStep::GuideUpgradeHero);
            Tutorial::ShowDialogue("Upgrade the hero!", kHeroDialoguePlace);
        } else {
            // The step is due but this hero cannot be upgraded, so there is nothing to point at.
            Tutorial::LetGo();
        }
    }
    // These two are added without OnTap: closing plays the tap sound itself, and an upgrade has a
    // sound of its own.
    upgradeBtn.onClick.Add(this, [this] { OnUpgradeTap(); });
    widgets_->FindButton("closeBtn")->onClick.Add(this, [this] { OnCloseBtnClick(); });
    OnTap(*widgets_->FindButton("leftBtn"), this, [this] { TurnPage(-1); });
    OnTap(*widgets_->FindButton("rightBtn"), this, [this] { TurnPage(1); });
}

// Zero steps draws the current page. The index is not checked here; RefreshCost keeps it in range
// by hiding the arrow at either end of the list.
void UIHeroDetailPopupForm::TurnPage(int steps) {
    currentHeroIndex += steps;
    RefreshUI();
    // Needs the heroData that RefreshUI has just set. It is kept out of RefreshUI so that an
    // upgrade, which leaves the hero the same, does not show the figures anew.
    figures_.Show(*widgets_, *heroData);
}

void UIHeroDetailPopupForm::RefreshUI() {
    // Has to be first, since the other three read the id, data, ownership and upgrade state that
    // it sets.
    RefreshHero();
    RefreshAttributes();
    RefreshSkills();
    RefreshCost();
}

void UIHeroDetailPopupForm::RefreshHero() {
    DataPlayer& player = GetData<DataPlayer>();
    currentHeroId = heroIdList.at(currentHeroIndex);
    CurrentHeroInfo& info = Info();
    isUnlock = info.level != 0;
    heroData = GetData<DataHero>().GetHeroData(currentHeroId);
    upgradeType = player.IsCanUpgradeHero(currentHeroId);
    // Being shown here is what ends a hero's newness. The exchange makes the event and the save
    // happen only when the mark was set, not on every refresh.
    if (std::exchange(info.isNewHero, false)) {
        GameEntry::Event().Fire<RefreshHeroCellEventArgs>(currentHeroId);
        player.SaveData();
    }
    ShowHeroTitle(*widgets_, *heroData);
    SetPedestalSkin(*widgets_, DataHero::HeroSlotQualityBg(heroData->Quality));
    widgets_->FindRichText("heroLevelText")->SetText(LevelText(currentHeroId));
    const int power = static_cast<int>(player.CountHeroCombatPower(currentHeroId));
    widgets_->FindRichText("heroCombatPowerText")->SetText(IntStringUtility::IntToString2(power));
}

void UIHeroDetailPopupForm::RefreshAttributes() {
    SceneObject& list = *widgets_->FindObject("heroAttributesList");
    // The rows are built anew on each refresh, so the old ones must go first or they would pile
    // up.
    UIUtility::DestroyImmediateContent(list);
    for (HeroAttribute attribute : {HeroAttribute::Hp, HeroAttribute::Atk, HeroAttribute::Def})
        if (auto* cell = CreateCell<UIHeroAttributeCell>(*heroAttributeCellPrefab, list, kMissingDetailCellError))
            cell->ConfigureCell(currentHeroId, attribute, isUnlock);
    UIUtility::RefreshContentFitters(&list);
}

void UIHeroDetailPopupForm::RefreshSkills() {
    SceneObject& list = *widgets_->FindObject("heroSkilList");
    UIUtility::DestroyImmediateContent(list);
    for (int skillId : heroData->SkillIds)
        if (auto* cell = CreateCell<UIHeroSkillCell>(*heroSkillCellPrefab, list, kMissingDetailCellError))
            cell->ConfigureCell(*heroData, skillId);
}

void UIHeroDetailPopupForm::RefreshCost() {
    const bool isAtTop = upgradeType == HeroUpgradeType::LevelMax;
    widgets_->FindObject("leftBtn")->SetActive(currentHeroIndex > 0);
    // With 3 heroes, index 0 hides the left arrow and index 2 the right one.
    widgets_->FindObject("rightBtn")->SetActive(currentHeroIndex + 1 < std::ssize(heroIdList));
    widgets_->FindObject("upgradeBtn")->SetActive(isUnlock);
    widgets_->FindObject("upgradeContent")->SetActive(!isAtTop && upgradeType != HeroUpgradeType::None);
    widgets_->FindObject("maxLevelText")->SetActive(isAtTop);
    if (isAtTop) {
        widgets_->FindSlider("heroCollectSlider")->SetValue(0);
        // There is no next level to price. The stored price keeps its old value, which does no
        // harm because a tap spends it only in the CanUpgrade state.
        return widgets_->FindRichText("heroCollectText")->SetText("0/0");
    }
    const UpgradeCost cost = ShowCardProgress(*widgets_, *heroData);
    // Upgrade charges these stored numbers, so the player pays the price that was on show.
    currentHeroUpgradeChipNum = cost.cards;
    currentHeroUpgradeCoinNum = cost.coins;
    const bool lacksCoins = upgradeType == HeroUpgradeType::LackCoin || upgradeType == HeroUpgradeType::LackChipAndCoin;
    Label& coinNumText = *widgets_->FindRichText("coinNumText");
    coinNumText.SetText(IntStringUtility::BigIntegerToString3(cost.coins));
    // Red is for an owned hero only; a locked one cannot be upgraded here, whatever the coins.
    coinNumText.color = isUnlock && lacksCoins ? kRed : kWhite;
}

// Goes by the state of the last refresh. Ownership needs no test, as RefreshCost hides this button
// for a locked hero.
void UIHeroDetailPopupForm::OnUpgradeTap() {
    switch (upgradeType) {
        case HeroUpgradeType::None: return;
        case HeroUpgradeType::LackCoin: return ShowToast("LackCoin");
        case HeroUpgradeType::LackChip: return ShowToast("LackChip");
        case HeroUpgradeType::LackChipAndCoin: return ShowToast("LackChipAndCoin");
        case HeroUpgradeType::LevelMax: return ShowToast("LevelMax");
        case HeroUpgradeType::CanUpgrade: return Upgrade();
    }
}

void UIHeroDetailPopupForm::Upgrade() {
    DataPlayer& player = GetData<DataPlayer>();
    PlayUiSound(EnumSound::Sound_UI_Upgrade);
    // The price has to be taken before RefreshUI, which replaces it with the next level's. With 12
    // cards and a price of 10, 2 remain.
    Info().num -= currentHeroUpgradeChipNum;
    player.AddRewardItem(EnumRewardItem::Coin, -currentHeroUpgradeCoinNum, true);
    player.UpgradeHeroLevel(*heroData);
    player.SaveData();
    // Ownership, power, rows and price are read again, so a second tap is judged by the new state.
    RefreshUI();
    for (const Effect& effect : kUpgradeEffects) PlayEffect(*widgets_->FindSkeletonUI(effect.widget), effect.animation);
    // Sent after the change is made and saved, so that a card redrawn by it shows the new level.
    GameEntry::Event().Fire<RefreshHeroCellEventArgs>(currentHeroId);
    GameEntry::Event().Fire<RefreshHeroSlotCellEventArgs>(currentHeroId, -1);
    GameEntry::Event().Fire<OnRefreshMainFormTipsEventArgs>(FunctionTipEnum::AllForm);
    if (Tutorial::IsDue(GuideStep::GuideUpgradeHero)) CountTutorialUpgrade();
}

void UIHeroDetailPopupForm::CountTutorialUpgrade() {
    GetData<DataPlayer>().FinishGuide(GuideStep::GuideUpgradeHero);
    // The step can still be due after one upgrade. If it is finished, the finger moves to the
    // close button; if it goes on and another upgrade is possible, the finger and bubble are left
    // as they are; if not, both go.
    if (!Tutorial::IsDue(GuideStep::GuideUpgradeHero)) {
        Tutorial::PointAt(*widgets_->FindObject("closeBtn"), GuideStep::GuideStartBattle);
        Tutorial::ShowDialogue("Now, we are fully prepared, show your strength to the enemies!", kFarewellPlace);
    } else if (!CanUpgrade()) {
        Tutorial::LetGo();
    }
}

// The live record of the hero on view, valid to ask for only after RefreshHero has set the id.
CurrentHeroInfo& UIHeroDetailPopupForm::Info() const {
    return GetData<DataPlayer>().userData.currentHeroInfoDic.At(currentHeroId);
}

}  // namespace Orvane
