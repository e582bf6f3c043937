/*
 * Declares the menu shell, whose methods are split over four source files that share its fields.
 * Setup stores the widgets and the player data; the event handlers and the per-frame update then
 * work on the record and draw it again through the Refresh methods. The tabs carry more than
 * looks: a toggle's interactable flag is the form's own note of what is unlocked, and the tutorial
 * and the red points go by it. Stamina is kept in the player record, while the countdown to the
 * next point lives here.
 */
#pragma once

#include "core/enums.h"
#include "core/ui/ui_form.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

class DataMap;
class DataPlayer;
class Image;
class Label;
class SkeletonGraphic;
class Toggle;
class UIBehavior;
enum class EnumUnlock;
enum class MainJumpPoint;
struct BattleStateChangedEventArgs;
struct JumpToHeroFormEventArgs;
struct LanguageChangeEventArgs;
struct ModifyNicknameEventArgs;
struct OnRefreshMainFormTipsEventArgs;
struct PlayerInfoChangeEventArgs;
struct PlayerItemChangeEventArgs;
struct RefreshMainFormEventArgs;
struct StartGuideStepEventArgs;
struct UIGuideTipsFormOpenedEventArgs;

// The shell of the game outside battles: the player and the currencies above, five tabs below. It opens once, with a
// UIMainParam, and only hides its bars for a battle, so it is also where stamina recovers.
class UIMainForm final : public UIFormEx {
public:
    // The setting that shows the way to the developer panel.
    static constexpr char kDeveloperPanelSetting[] = "DeveloperPanel";

    void GMOpenGMBtnClick();
    void GMAddStaminaBtnClick();
    void GMAddCoinBtnClick();
    void GMAddDiamondBtnClick();
    // Its texts are the same in every language.
    void RefreshLanguage() {}

    void Read(Fields& fields) override;

private:
    // Pairs a tab with its red point, so that RefreshTips and FollowAnimatedTab can work from a
    // FunctionTipEnum alone.
    struct Tab {
        Toggle* toggle = nullptr;
        SkeletonGraphic* redPoint = nullptr;
    };

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnOpenAddSubscribe();
    void OnOpenAddListener();
    void BindDeveloperPanel();

    static void OnSettingsBtnClick();
    static void OnShowPlayerInfoClick();
    static void OnStaminaAddBtnClick();
    void OnCoinAddBtnClick();
    void OnDiamondAddBtnClick();
    void OnAdTicketAddBtnClick();

    void OnBattleStateChanged(const BattleStateChangedEventArgs& event);
    // This handler and the next three take nothing from their event but the call. They draw from
    // the player record, so it has to be changed before the event is fired.
    void OnPlayerItemChange(const PlayerItemChangeEventArgs&) { RefreshItemText(); }
    void OnRefreshMainForm(const RefreshMainFormEventArgs&) { RefreshUI(); }
    void OnPlayerInfoChange(const PlayerInfoChangeEventArgs&) { RefreshPlayerInfo(); }
    void ConfirmModifyNickname(const ModifyNicknameEventArgs&) { RefreshPlayerInfo(); }
    void OnLanguageChange(const LanguageChangeEventArgs&) { RefreshLanguage(); }

    void ShowBars(bool shown);
    void RefreshUI();
    void RefreshPlayerInfo();
    void Grant(EnumRewardItem item, int amount);

    // ui_main_form_tabs.cpp
    void FindTabs();
    void BindTabs();
    void SetUnlockInfo(Toggle& tab);
    void OnBattleToggle(bool isOn);
    void OnHeroToggle(bool isOn);
    void OnShopToggle(bool isOn);
    void OnDungeonToggle(bool isOn);
    void OnEquipToggle(bool isOn);
    void ShowPlayerButtons(bool shown);
    // Used by the battle and hero tabs, whose icon plays an animation when the tab is chosen. The
    // other three tabs switch their selected look themselves.
    void FollowAnimatedTab(FunctionTipEnum tab, bool isOn, SkeletonGraphic& icon, std::string_view animation);
    void OnJumpToHeroForm(const JumpToHeroFormEventArgs& event);
    void JumpToShop(MainJumpPoint point);
    void RefreshAllUnLockMask();
    void RefreshLockMask(Toggle& tab, EnumUnlock function);
    void OnRefreshMainFormTips(const OnRefreshMainFormTipsEventArgs& event);
    void RefreshAllTips();
    void RefreshTips(FunctionTipEnum tab);

    // ui_main_form_stamina.cpp
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnOpenCalculateRecoverStamina();
    void StaminaAutoRefreshCountDown();
    bool IsStaminaFull() const;
    void RefreshItemText();

    // ui_main_form_tutorial.cpp
    void LaunchTutorialBattle();
    void OnStartGuideStep(const StartGuideStepEventArgs& event);
    void OnUIGuideTipsFormOpened(const UIGuideTipsFormOpenedEventArgs& event);
    bool HasHeroToUnlock() const;
    void PointAtHeroTab();
    void LeadToNewHero();

    // Null until OnInit, with FindTabs, has filled them, so the methods that use them must run
    // after it.
    UIBehavior* uiBehavior = nullptr;
    SceneObject *topContent = nullptr, *bottom_toggles = nullptr, *moveSwitch = nullptr;
    SkeletonGraphic *battleSkeleton = nullptr, *heroSkeleton = nullptr;
    Image *avatar = nullptr, *playerInfoBgImg = nullptr;
    Label *staminaNumText = nullptr, *cionNumText = nullptr, *diamondNumText = nullptr, *adTicketNumText = nullptr;
    Label *staminaRecoverTimeText = nullptr, *nicknamesText = nullptr;
    Toggle *dungeonToggle = nullptr, *equipToggle = nullptr, *battleToggle = nullptr, *heroToggle = nullptr,
           *shopToggle = nullptr;
    SkeletonGraphic* defaultRedPointSkeleton = nullptr;  // shared by the dungeon, equip and shop tabs
    // Has one entry for each of the five tabs. FunctionTipEnum::AllForm has none, so it must not
    // reach RefreshTips.
    OrderedMap<FunctionTipEnum, Tab> toggleTipDic;

    DataPlayer* dataPlayer = nullptr;
    DataMap* dataMap = nullptr;

    int staminaRecoveryTime = 0;   // seconds for one point
    // Once set, it stays from 1 to staminaRecoveryTime between steps: reaching 0 gives the point
    // and starts it over.
    int staminaRecoveryTimer = 0;  // seconds until the next
    float time = 0;                // since the countdown's last step
    // Whether stamina was full at the last look. OnUpdate compares it with the present state to
    // notice a drop below the limit.
    bool wasStaminaFull_ = false;
};

}  // namespace Orvane
