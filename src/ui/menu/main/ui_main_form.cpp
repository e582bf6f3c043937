#include "ui/menu/main/ui_main_form.h"

#include "core/events/battle_events.h"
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

void ShowBattlePage() { UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattlePrepareForm); }
void PlayMenuMusic() { SoundExtension::PlayMusic(GameEntry::Sound(), EnumSound::PublicBGM); }

}  // namespace

ORVANE_COMPONENT(UIMainForm);

void UIMainForm::Read(Fields& fields) { fields.Require("defaultRedPointSkeleton", defaultRedPointSkeleton); }

void UIMainForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    uiBehavior = Object().Get<UIBehavior>();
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

void UIMainForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    if (!userData.As<UIMainParam>()) return Log::Error("uiMainParam is nil");

    OnOpenCalculateRecoverStamina();
    OnOpenAddSubscribe();
    OnOpenAddListener();
    RefreshUI();
    PlayMenuMusic();
    if (Tutorial::IsDue(GuideStep::GuideBattle)) {
        LaunchTutorialBattle();
    } else {
        ShowBattlePage();
        if (HasHeroToUnlock()) PointAtHeroTab();
    }
    GameEntry::Event().Fire<OpenMainFormSuccessEventArgs>();
}

void UIMainForm::OnOpenAddSubscribe() {
    Subscribe<PlayerItemChangeEventArgs>([this] { RefreshItemText(); });
    Subscribe(&UIMainForm::OnBattleStateChanged);
    Subscribe<RefreshMainFormEventArgs>([this] { RefreshUI(); });
    Subscribe<JumpToHeroFormEventArgs>([this] {
        dataPlayer->mainJumpPoint = MainJumpPoint::JumpHero;
        heroToggle->SetIsOn(true);
    });
    Subscribe<OnRefreshMainFormTipsEventArgs>([this](const OnRefreshMainFormTipsEventArgs& event) {
        if (event.functionTipEnum == FunctionTipEnum::AllForm)
            RefreshAllTips();
        else
            RefreshTips(event.functionTipEnum);
    });
    Subscribe<PlayerInfoChangeEventArgs>([this] { RefreshPlayerInfo(); });
    Subscribe<LanguageChangeEventArgs>([this] { RefreshLanguage(); });
    Subscribe<ModifyNicknameEventArgs>([this] { RefreshPlayerInfo(); });
    SubscribeToTutorial();
}

void UIMainForm::OnOpenAddListener() {
    const auto opens = [this](std::string_view button, EnumUIForm form) {
        OnTap(*uiBehavior->FindButton(button), this, [form] { UIExtension::OpenUIForm(GameEntry::UI(), form); });
    };
    const auto jumps = [this](std::string_view button, MainJumpPoint point) {
        OnTap(*uiBehavior->FindButton(button), this, [this, point] { JumpToShop(point); });
    };
    opens("settingBtn", EnumUIForm::UISettingForm);
    opens("staminaAddBtn", EnumUIForm::UIMainBuyStaminaPopupForm);
    opens("playerInfoBg", EnumUIForm::UIPlayerInfoForm);
    jumps("coinAddBtn", MainJumpPoint::JumpShopAddCoin);
    jumps("diamondAddBtn", MainJumpPoint::JumpShopAddDiamond);
    jumps("adTicketAddBtn", MainJumpPoint::JumpShopAddAdTicket);
    BindTabs();
    BindDeveloperPanel();
}

void UIMainForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    switch (event.StateAfterChange) {
        case BattleState::Stop:
            ShowBars(true);
            battleToggle->SetIsOn(true);
            ShowBattlePage();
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
    uiBehavior->FindObject("gmBtn")->SetActive(GameEntry::Setting().GetBool(kDeveloperPanelSetting, false));
    OnTap(*uiBehavior->FindButton("gmBtn"), this, [this] { GMOpenGMBtnClick(); });
    OnTap(*uiBehavior->FindButton("gmStaminaBtn"), this, [this] { GMAddStaminaBtnClick(); });
    OnTap(*uiBehavior->FindButton("gmCoinBtn"), this, [this] { GMAddCoinBtnClick(); });
    OnTap(*uiBehavior->FindButton("gmDiamondBtn"), this, [this] { GMAddDiamondBtnClick(); });
}

void UIMainForm::GMOpenGMBtnClick() {
    SceneObject& panel = *uiBehavior->FindObject("gmContent");
    panel.SetActive(!panel.IsActive());
}

void UIMainForm::GMAddStaminaBtnClick() { Grant(EnumRewardItem::Stamina, kDeveloperStamina); }
void UIMainForm::GMAddCoinBtnClick() { Grant(EnumRewardItem::Coin, kDeveloperFortune); }
void UIMainForm::GMAddDiamondBtnClick() { Grant(EnumRewardItem::Diamond, kDeveloperFortune); }

void UIMainForm::Grant(EnumRewardItem item, int amount) {
    dataPlayer->AddRewardItem(item, amount, true);
    RefreshItemText();
    dataPlayer->SaveData();
}

}  // namespace Orvane
