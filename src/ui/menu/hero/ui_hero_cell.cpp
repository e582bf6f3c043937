#include "ui/menu/hero/ui_hero_cell.h"

#include "core/assets/asset_caches.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_small_behaviours.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/common/card_progress.h"
#include "ui/common/feedback.h"
#include "ui/common/hero_lists.h"
#include "ui/common/tutorial.h"
#include "ui/menu/hero/hero_widgets.h"
#include "ui/menu/hero/ui_new_hero_show_form.h"

namespace Orvane {

ORVANE_COMPONENT(UIHeroCell);

void UIHeroCell::ConfigureCell(int id) {
    heroOpBg->SetActive(false);
    heroId = id;
    heroData = GetData<DataHero>().GetHeroData(id);
    ShowPortrait();
    RefreshUI();

    const UIBehavior& widgets = Widgets();
    OnTap(*widgets.FindButton("heroBtn"), this, [this] { OnHeroTap(); });
    OnTap(*widgets.FindButton("unlockMaskBtn"), this, [this] { OnUnlockTap(); });
    OnTap(*widgets.FindButton("heroDetailInfoBtn"), this, [this] { OnInfoTap(); });
    OnTap(*widgets.FindButton("heroUpgradeBtn"), this, [this] { OnInfoTap(); });
    OnTap(*widgets.FindButton("switchBtn"), this, [this] { OnSwitchTap(); });
    Subscribe<RefreshHeroCellEventArgs>([this](const RefreshHeroCellEventArgs& event) {
        if (event.HeroId == heroId) RefreshUI();
    });
    // Coins spent on another hero may have been the ones that this upgrade needed.
    Subscribe<PlayerItemChangeEventArgs>([this](const PlayerItemChangeEventArgs& event) {
        if (event.ItemType == EnumRewardItem::Coin) RefreshUI();
    });
}

void UIHeroCell::RefreshUI() {
    const UIBehavior& widgets = Widgets();
    const CurrentHeroInfo& info = Info();
    isUnlock = info.level != 0;
    widgets.FindRichText("heroLevelText")->SetText(Format("Lv.{0}", info.level));
    heroUpgradeType = ShowUpgradeState(widgets, *heroData);
    if (const HeroLvData* nextLevel = GetData<DataHero>().GetHeroLvData(info.level + 1))
        upgradeChipNum = DataPlayer::GetUpgradeHeroItemNum(*nextLevel, heroData->Quality).cards;

    const bool canUnlock = CheckCellHeroCanUnlock();
    const Material* look = isUnlock || canUnlock ? nullptr : MaterialLoadManage::Material("UIGray");
    for (Image* image : images) image->material = look;
    widgets.FindObject("unlockMaskBtn")->SetActive(canUnlock);
    widgets.FindObject("isBattleMask")->SetActive(info.isBattle);
    widgets.FindObject("isBattleFrame")->SetActive(info.isBattle);
    widgets.FindObject("switchBtn")->SetActive(!info.isBattle || GetData<DataPlayer>().GetHeroSlotNum() != 1);
    widgets.FindRichText("switchOrEquipText")->SetText(info.isBattle ? "SWITCH" : "EQUIP");
    widgets.FindObject("isNewTip")
        ->SetActive(info.isNewHero || canUnlock || heroUpgradeType == HeroUpgradeType::CanUpgrade);
}

void UIHeroCell::OnCreate() {
    heroOpBg = Widgets().FindObject("heroOpBg");
    Object().Walk([this](SceneObject& object) {
        if (Image* image = object.Get<Image>()) images.push_back(image);
    });
}

void UIHeroCell::OnDisable() {
    UICell::OnDisable();
    RenewRefs();  // ends the buttons' handlers
}

CurrentHeroInfo& UIHeroCell::Info() const { return GetData<DataPlayer>().userData.currentHeroInfoDic.At(heroId); }

void UIHeroCell::ShowPortrait() {
    const UIBehavior& widgets = Widgets();
    widgets.FindImage("qualityBg")->sprite = DataHero::HeroQualityBg(heroData->Quality);
    widgets.FindRichText("heroName")->SetText(heroData->Name);
    widgets.FindImage("armsIcon")->sprite = SpriteLoadManage::Sprite("PublicIcon", EnumName(heroData->Type));
    Image& heroIcon = *widgets.FindImage("heroIcon");
    heroIcon.sprite = SpriteLoadManage::Sprite("PublicIcon", heroData->HeroIcon);
    heroIcon.SetNativeSize();
    UIUtility::IconPosAdapt(heroIcon, true);
}

void UIHeroCell::OnHeroTap() {
    if (!isUnlock) return OnInfoTap();
    heroOpBg->SetActive(true);
    if (Tutorial::IsDue(GuideStep::GuideSwapHero)) {
        LeadToButton("switchBtn", GuideStep::GuideSwapHero, "Tap the switch!");
        switchHidesDialogue_ = true;
    } else if (Tutorial::IsDue(GuideStep::GuideUpgradeHero)) {
        LeadToButton("heroUpgradeBtn", GuideStep::GuideUpgradeHero, "Tap Info!");
    }
}

void UIHeroCell::OnInfoTap() {
    SetPanelPinned(false);
    heroOpBg->SetActive(false);
    HeroLists::OpenDetail(isUnlock ? HeroLists::Owned() : HeroLists::LockedByQuality(), heroId, isUnlock);
    if (Tutorial::IsDue(GuideStep::GuideUpgradeHero)) Tutorial::HidePointer();
}

void UIHeroCell::OnSwitchTap() {
    SetPanelPinned(false);
    GameEntry::Event().Fire<SwitchHeroEventArgs>(heroId);
    if (std::exchange(switchHidesDialogue_, false)) Tutorial::HideDialogue();
}

void UIHeroCell::OnUnlockTap() {
    // The button lasts until the list is rebuilt, and may be tapped again before that.
    CurrentHeroInfo& info = Info();
    if (info.level != 0 || !HasCards()) return;
    DataPlayer& player = GetData<DataPlayer>();
    info.num -= upgradeChipNum;
    player.UpgradeHeroLevel(*heroData);
    info.isNewHero = true;
    player.SaveData();
    GameEntry::Event().Fire<RefreshHeroCellListEventArgs>();
    Tutorial::LetGo();
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UINewHeroShowForm, UINewHeroShowParam::Create(heroId));
}

void UIHeroCell::LeadToButton(std::string_view buttonName, GuideStep step, const char* dialogue) {
    SceneObject& button = *Widgets().FindObject(buttonName);
    SetPanelPinned(button.IsActive());
    if (!button.IsActive()) return Tutorial::LetGo();
    Tutorial::PointAt(button, step);
    Tutorial::ShowDialogue(dialogue, kHeroDialoguePlace);
}

void UIHeroCell::SetPanelPinned(bool pinned) { heroOpBg->Require<UIPopupClose>().SetEnabled(!pinned); }

}  // namespace Orvane
