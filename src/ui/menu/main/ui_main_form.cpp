/*
 * Runs the menu shell: it finds its widgets, fills them from the player record and reacts to
 * events while it is open. OnInit has to come first, since the rest of the form works on the
 * pointers it stores. OnOpen then credits the stamina of the time away, subscribes, binds the
 * buttons and tabs, draws everything and goes on either to the tutorial battle or to the battle
 * preparation page. Later changes arrive as events, and RefreshUI or one of its parts draws the
 * record again.
 */
#include "ui/menu/main/ui_main_form.h"

#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/sound/sound_extension.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_extension.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"
#include "platform/engine/fields.h"
#include "platform/framework/config.h"
#include "platform/framework/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "platform/widgets/toggle.h"
#include "ui/common/feedback.h"
#include "ui/common/tutorial.h"
#include "ui/menu/main/avatar.h"

namespace Orvane {
namespace {

constexpr int kDeveloperStamina = 30;
constexpr int kDeveloperFortune = 1'000'000;

void Open(EnumUIForm form) { UIExtension::OpenUIForm(GameEntry::UI(), form); }
void PlayMenuMusic() { SoundExtension::PlayMusic(GameEntry::Sound(), EnumSound::PublicBGM); }

}  // namespace

ORVANE_COMPONENT(UIMainForm);

// FindTabs copies this pointer into three tabs during OnInit, so it has to be read before then.
void UIMainForm::Read(Fields& fields) { fields.Require("defaultRedPointSkeleton", defaultRedPointSkeleton); }

void UIMainForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    uiBehavior = &Object().Require<UIBehavior>();
    topContent = uiBehavior->FindObject("topContent");
    bottom_toggles = uiBehavior->FindObject("bottom_toggles");
    avatar = uiBehavior->FindImage("avatar");
    playerInfoBgImg = uiBehavior->FindImage("playerInfoBg");
    staminaNumText = uiBehavior->FindRichText("staminaNumText");
    cionNumText = uiBehavior->FindRichText("cionNumText");
    diamondNumText = uiBehavior->FindRichText("diamondNumText");
    adTicketNumText = uiBehavior->FindRichText("adTicketNumText");
    nicknamesText = uiBehavior->FindRichText("nicknamesText");
    staminaRecoverTimeText = uiBehavior->FindRichText("staminaRecoverTimeText");
    FindTabs();

    dataPlayer = &GetData<DataPlayer>();
    dataMap = &GetData<DataMap>();
    // The cook refuses a period below one second.
    staminaRecoveryTimer = staminaRecoveryTime = GameEntry::Config().GetInt("stamina_recovery");
}

// Without a UIMainParam the form logs an error and stops before it subscribes, binds a button or
// opens a page.
void UIMainForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    if (!userData.As<UIMainParam>()) return Log::Error("uiMainParam is nil");

    // Goes before RefreshUI, so that the first texts show the credited stamina and the countdown
    // that goes with it.
    OnOpenCalculateRecoverStamina();
    OnOpenAddSubscribe();
    OnOpenAddListener();
    // Sets which tabs are unlocked. HasHeroToUnlock below reads that from the hero tab, so this
    // has to run first.
    RefreshUI();
    PlayMenuMusic();
    if (Tutorial::IsDue(GuideStep::GuideBattle)) {
        LaunchTutorialBattle();
    } else {
        Open(EnumUIForm::UIBattlePrepareForm);
        if (HasHeroToUnlock()) PointAtHeroTab();
    }
    GameEntry::Event().Fire<OpenMainFormSuccessEventArgs>();
}

void UIMainForm::OnOpenAddSubscribe() {
    Subscribe(&UIMainForm::OnPlayerItemChange);
    Subscribe(&UIMainForm::OnBattleStateChanged);
    Subscribe(&UIMainForm::OnRefreshMainForm);
    Subscribe(&UIMainForm::OnJumpToHeroForm);
    Subscribe(&UIMainForm::OnRefreshMainFormTips);
    Subscribe(&UIMainForm::OnPlayerInfoChange);
    Subscribe(&UIMainForm::OnLanguageChange);
    Subscribe(&UIMainForm::ConfirmModifyNickname);
    Subscribe(&UIMainForm::OnStartGuideStep);
    Subscribe(&UIMainForm::OnUIGuideTipsFormOpened);
}

void UIMainForm::OnOpenAddListener() {
    OnTap(*uiBehavior->FindButton("settingBtn"), this, OnSettingsBtnClick);
    OnTap(*uiBehavior->FindButton("playerInfoBg"), this, OnShowPlayerInfoClick);
    OnTap(*uiBehavior->FindButton("staminaAddBtn"), this, OnStaminaAddBtnClick);
    OnTap(*uiBehavior->FindButton("coinAddBtn"), this, &UIMainForm::OnCoinAddBtnClick);
    OnTap(*uiBehavior->FindButton("diamondAddBtn"), this, &UIMainForm::OnDiamondAddBtnClick);
    OnTap(*uiBehavior->FindButton("adTicketAddBtn"), this, &UIMainForm::OnAdTicketAddBtnClick);
    BindTabs();
    BindDeveloperPanel();
}

void UIMainForm::OnSettingsBtnClick() { Open(EnumUIForm::UISettingForm); }
void UIMainForm::OnShowPlayerInfoClick() { Open(EnumUIForm::UIPlayerInfoForm); }
void UIMainForm::OnStaminaAddBtnClick() { Open(EnumUIForm::UIMainBuyStaminaPopupForm); }
// The three add buttons lead to the same tab and differ in the jump point left in dataPlayer for
// it.
void UIMainForm::OnCoinAddBtnClick() { JumpToShop(MainJumpPoint::JumpShopAddCoin); }
void UIMainForm::OnDiamondAddBtnClick() { JumpToShop(MainJumpPoint::JumpShopAddDiamond); }
void UIMainForm::OnAdTicketAddBtnClick() { JumpToShop(MainJumpPoint::JumpShopAddAdTicket); }

// Stop brings the menu back, while matching and fighting hide the bars. Settlement leaves them as
// they are, so after a battle they stay hidden until Stop. The texts, locks and red points are
// drawn again after each change of state.
void UIMainForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    switch (event.StateAfterChange) {
        case BattleState::Stop:
            ShowBars(true);
            battleToggle->SetIsOn(true);
            // Opened outright, because the battle tab may have been on all along, and then the
            // line above changes no value.
            Open(EnumUIForm::UIBattlePrepareForm);
            PlayMenuMusic();
            if (HasHeroToUnlock()) LeadToNewHero();
            break;
        case BattleState::Matching:
        case BattleState::Battling: ShowBars(false); break;
        case BattleState::Settlement: break;
    }
    RefreshUI();
}

void UIMainForm::ShowBars(bool shown) {
    bottom_toggles->SetActive(shown);
    topContent->SetActive(shown);
}

void UIMainForm::RefreshUI() {
    // Goes first, because RefreshTips skips a tab that is not interactable, and RefreshLockMask
    // decides that.
    RefreshAllUnLockMask();
    RefreshAllTips();
    RefreshItemText();
    RefreshPlayerInfo();
}

void UIMainForm::RefreshPlayerInfo() {
    ShowAvatar(dataPlayer->userData.currentUseHeroAvatarId, *avatar, *playerInfoBgImg);
    nicknamesText->SetText(dataPlayer->userData.nickname);
}

void UIMainForm::BindDeveloperPanel() {
    // The button is hidden unless the setting is on. The setting is read as the form opens, so a
    // change shows the next time it does.
    uiBehavior->FindObject("gmBtn")->SetActive(GameEntry::Setting().GetBool(kDeveloperPanelSetting, false));
    OnTap(*uiBehavior->FindButton("gmBtn"), this, &UIMainForm::GMOpenGMBtnClick);
    OnTap(*uiBehavior->FindButton("gmStaminaBtn"), this, &UIMainForm::GMAddStaminaBtnClick);
    OnTap(*uiBehavior->FindButton("gmCoinBtn"), this, &UIMainForm::GMAddCoinBtnClick);
    OnTap(*uiBehavior->FindButton("gmDiamondBtn"), this, &UIMainForm::GMAddDiamondBtnClick);
}

void UIMainForm::GMOpenGMBtnClick() {
    SceneObject& panel = *uiBehavior->FindObject("gmContent");
    panel.SetActive(!panel.IsActive());
}

void UIMainForm::GMAddStaminaBtnClick() { Grant(EnumRewardItem::Stamina, kDeveloperStamina); }
void UIMainForm::GMAddCoinBtnClick() { Grant(EnumRewardItem::Coin, kDeveloperFortune); }
void UIMainForm::GMAddDiamondBtnClick() { Grant(EnumRewardItem::Diamond, kDeveloperFortune); }

// Changes the record first, as RefreshItemText reads the amounts back from it, and saves last so
// that the grant outlasts the session.
void UIMainForm::Grant(EnumRewardItem item, int amount) {
    dataPlayer->AddRewardItem(item, amount, true);
    RefreshItemText();
    dataPlayer->SaveData();
}

}  // namespace Orvane
