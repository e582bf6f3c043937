/*
 * Switches between the five tabs at the bottom and shows which are locked and which have news. A
 * toggle's change of value drives it: the handler can open a page, announce the tab, slide the
 * highlight and update the red point, though not every tab does all of these. FindTabs has to run
 * before BindTabs, and both before the handlers. Jumps from elsewhere leave a jump point in the
 * player data and then turn the toggle on, so they take the same path as a tap. RefreshLockMask
 * decides which tabs answer to taps, and RefreshTips goes by its result.
 */
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_extension.h"
#include "data/player/data_player.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/toggle.h"
#include "ui/common/feedback.h"
#include "ui/common/tutorial.h"
#include "ui/menu/main/ui_main_form.h"

namespace Orvane {
namespace {

constexpr float swithcMoveTime = 0.3f;
constexpr float kHeroHighlightOffset = 20;

// Looked up by name on each call, so every tab needs a child of this name.
SceneObject& SelectedLook(const Toggle& tab) { return *tab.Object().Find("select_img"); }
SceneObject& LockMask(const Toggle& tab) { return *tab.Object().Find("unlock_mask"); }

void ToastLocked() { ShowToast("Lock"); }

void OpenPage(EnumUIForm form, MainFormToggleType tab) {
    PlayTapSound();
    UIExtension::OpenUIForm(GameEntry::UI(), form);
    GameEntry::Event().Fire<MainFormTogglesEventArgs>(tab);
}

}  // namespace

void UIMainForm::FindTabs() {
    moveSwitch = uiBehavior->FindObject("moveSwitch");
    battleSkeleton = uiBehavior->FindSkeletonUI("battleSkeleton");
    heroSkeleton = uiBehavior->FindSkeletonUI("heroSkeleton");
    dungeonToggle = uiBehavior->FindToggle("dungeon_toggle");
    equipToggle = uiBehavior->FindToggle("equip_toggle");
    battleToggle = uiBehavior->FindToggle("battle_toggle");
    heroToggle = uiBehavior->FindToggle("hero_toggle");
    shopToggle = uiBehavior->FindToggle("shop_toggle");

    SkeletonGraphic* battleRedPoint = uiBehavior->FindSkeletonUI("battleRedPointSkeleton");
    SkeletonGraphic* heroRedPoint = uiBehavior->FindSkeletonUI("heroRedPointSkeleton");
    toggleTipDic[FunctionTipEnum::ShopForm] = {shopToggle, defaultRedPointSkeleton};
    toggleTipDic[FunctionTipEnum::HeroForm] = {heroToggle, heroRedPoint};
    toggleTipDic[FunctionTipEnum::BattlePrepareForm] = {battleToggle, battleRedPoint};
    toggleTipDic[FunctionTipEnum::EquipForm] = {equipToggle, defaultRedPointSkeleton};
    toggleTipDic[FunctionTipEnum::DungeonForm] = {dungeonToggle, defaultRedPointSkeleton};
    // Whatever animation ends, "move" starts after it. So a red point plays "action" once as it
    // appears and then keeps moving.
    for (SkeletonGraphic* redPoint : {heroRedPoint, battleRedPoint})
        redPoint->State().onComplete.Add(Object(), [redPoint](const TrackEntry&) { redPoint->Play("move"); });
}

// Adds the handlers before it turns the battle tab on, so that OnBattleToggle hears of the change.
void UIMainForm::BindTabs() {
    dungeonToggle->onValueChanged.Add(this, [this](bool isOn) { OnDungeonToggle(isOn); });
    equipToggle->onValueChanged.Add(this, [this](bool isOn) { OnEquipToggle(isOn); });
    battleToggle->onValueChanged.Add(this, [this](bool isOn) { OnBattleToggle(isOn); });
    heroToggle->onValueChanged.Add(this, [this](bool isOn) { OnHeroToggle(isOn); });
    shopToggle->onValueChanged.Add(this, [this](bool isOn) { OnShopToggle(isOn); });
    battleToggle->SetIsOn(true);
    // Set by hand as well, in case the toggle was on already and reports no change.
    SelectedLook(*battleToggle).SetActive(true);
    // The battle tab is left out, as it has no lock.
    for (Toggle* tab : {dungeonToggle, equipToggle, heroToggle, shopToggle}) SetUnlockInfo(*tab);
}

// A locked tab does not answer as a toggle, so the button on its mask gives the player the reason.
void UIMainForm::SetUnlockInfo(Toggle& tab) { LockMask(tab).Get<Button>()->onClick.Add(this, ToastLocked); }

void UIMainForm::OnBattleToggle(bool isOn) {
    if (isOn) {
        // The finger on this tab has done its work, even if it had yet to show; the page points on if it leads on.
        if (Tutorial::IsDue(GuideStep::GuideStartBattle)) Tutorial::HidePointer();
        ShowPlayerButtons(true);
        OpenPage(EnumUIForm::UIBattlePrepareForm, MainFormToggleType::Battle);
        Tween::LocalMove(this, *moveSwitch, battleToggle->Object().LocalPosition(), swithcMoveTime);
    }
    // Runs for both values, to take the selected look off again when another tab is chosen.
    FollowAnimatedTab(FunctionTipEnum::BattlePrepareForm, isOn, *battleSkeleton, "animation");
}

void UIMainForm::OnHeroToggle(bool isOn) {
    if (isOn) {
        ShowPlayerButtons(false);
        OpenPage(EnumUIForm::UIHeroForm, MainFormToggleType::Hero);
        // With the tab at x 200 the highlight stops at 220. Its y stays as it is, since LocalMoveX
        // moves it sideways alone.
        const float x = heroToggle->Object().LocalPosition().x + kHeroHighlightOffset;
        Tween::LocalMoveX(this, *moveSwitch, x, swithcMoveTime);
    }
    FollowAnimatedTab(FunctionTipEnum::HeroForm, isOn, *heroSkeleton, "1");
}

void UIMainForm::OnShopToggle(bool isOn) {
    SelectedLook(*shopToggle).SetActive(isOn);
    if (!isOn) return RefreshTips(FunctionTipEnum::ShopForm);
    ShowPlayerButtons(false);
    OpenPage(EnumUIForm::UIShopForm, MainFormToggleType::Shop);
    Tween::LocalMove(this, *moveSwitch, shopToggle->Object().LocalPosition(), swithcMoveTime);
}

void UIMainForm::OnDungeonToggle(bool isOn) {
    SelectedLook(*dungeonToggle).SetActive(isOn);
    if (!isOn) return RefreshTips(FunctionTipEnum::DungeonForm);
    OpenPage(EnumUIForm::UIDungeonsForm, MainFormToggleType::Dungeon);
}

void UIMainForm::OnEquipToggle(bool isOn) {
    SelectedLook(*equipToggle).SetActive(isOn);
    if (!isOn) return RefreshTips(FunctionTipEnum::EquipForm);
    PlayTapSound();
}

void UIMainForm::ShowPlayerButtons(bool shown) {
    uiBehavior->FindObject("settingBtn")->SetActive(shown);
    playerInfoBgImg->Object().SetActive(shown);
}

// A selected tab shows no red point; it may come back once the highlight has slid away.
void UIMainForm::FollowAnimatedTab(FunctionTipEnum tab, bool isOn, SkeletonGraphic& icon, std::string_view animation) {
    const Tab& parts = toggleTipDic.At(tab);
    SceneObject& selectedLook = SelectedLook(*parts.toggle);
    if (isOn) {
        // Has to look before the last line sets the selected look, so that choosing a tab that
        // already has it does not restart the icon's animation.
        if (!selectedLook.IsActive()) icon.Play(animation);
        parts.redPoint->Object().SetActive(false);
    } else {
        // Waits as long as the highlight takes to slide and asks for the tips only then, so the
        // answer is a fresh one.
        Tween::After(this, swithcMoveTime, [this, tab] { RefreshTips(tab); });
    }
    selectedLook.SetActive(isOn);
}

void UIMainForm::OnJumpToHeroForm(const JumpToHeroFormEventArgs&) {
    // Set before the toggle is turned on, because that opens the page, which can then find the
    // jump point in dataPlayer.
    dataPlayer->mainJumpPoint = MainJumpPoint::JumpHero;
    heroToggle->SetIsOn(true);
}

void UIMainForm::JumpToShop(MainJumpPoint point) {
    if (shopToggle->IsOn()) return;
    if (!dataPlayer->userData.functionUnlockDic.ValueOr(EnumUnlock::Shop)) return ToastLocked();
    dataPlayer->mainJumpPoint = point;
    shopToggle->SetIsOn(true);
}

void UIMainForm::RefreshAllUnLockMask() {
    RefreshLockMask(*shopToggle, EnumUnlock::Shop);
    RefreshLockMask(*heroToggle, EnumUnlock::Hero);
    RefreshLockMask(*equipToggle, EnumUnlock::Equip);
    RefreshLockMask(*dungeonToggle, EnumUnlock::Dungeon);
}

// Keeps the flag and the mask opposite: an unlocked function lets the tab take taps and hides its
// mask.
void UIMainForm::RefreshLockMask(Toggle& tab, EnumUnlock function) {
    tab.interactable = dataPlayer->userData.functionUnlockDic.ValueOr(function);
    LockMask(tab).SetActive(!tab.interactable);
}

void UIMainForm::OnRefreshMainFormTips(const OnRefreshMainFormTipsEventArgs& event) {
    if (event.functionTipEnum == FunctionTipEnum::AllForm)
        RefreshAllTips();
    else
        RefreshTips(event.functionTipEnum);
}

void UIMainForm::RefreshAllTips() {
    for (const auto& [tab, parts] : toggleTipDic) RefreshTips(tab);
}

void UIMainForm::RefreshTips(FunctionTipEnum tab) {
    const Tab& parts = toggleTipDic.At(tab);
    if (!parts.toggle->interactable) return;
    const bool wanted = dataPlayer->CheckTips(tab) != TipType::None;
    // Without this return "action" would start over at each refresh while the red point is up.
    if (wanted == parts.redPoint->Object().IsActive()) return;
    parts.redPoint->Object().SetActive(wanted);
    if (wanted) parts.redPoint->Play("action");
}

}  // namespace Orvane
