/*
 * Shows one hero's card and turns its taps into changes of the player's data, events and other
 * forms. RefreshUI derives the card's state from the player's record, and the tap handlers and
 * checks then use that state. Refresh and coin events run it again, so the card follows changes
 * made elsewhere, such as in the detail popup. During the tutorial a tap on the card also moves
 * the finger on to a button of its panel.
 */
#include "ui/menu/hero/ui_hero_cell.h"

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_small_behaviours.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/common/feedback.h"
#include "ui/common/hero_card.h"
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
    const UIBehavior& widgets = Widgets();
    widgets.FindImage("qualityBg")->sprite = DataHero::HeroQualityBg(heroData->Quality);
    widgets.FindRichText("heroName")->SetText(heroData->Name);
    ShowCardPicture(widgets, *heroData);
    RefreshUI();

    OnTap(*widgets.FindButton("heroBtn"), this, &UIHeroCell::OnHeroTap);
    OnTap(*widgets.FindButton("unlockMaskBtn"), this, &UIHeroCell::OnUnlockTap);
    OnTap(*widgets.FindButton("heroDetailInfoBtn"), this, &UIHeroCell::OnInfoTap);
    OnTap(*widgets.FindButton("heroUpgradeBtn"), this, &UIHeroCell::OnInfoTap);
    OnTap(*widgets.FindButton("switchBtn"), this, &UIHeroCell::OnSwitchTap);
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
    widgets.FindRichText("heroLevelText")->SetText(LevelText(heroId));
    heroUpgradeType = ShowUpgradeState(widgets, *heroData);
    // A locked hero is at level 0 and reads the row for level 1, so this number is also its
    // unlocking price.
    if (const HeroLvData* nextLevel = GetData<DataHero>().GetHeroLvData(info.level + 1))
        upgradeChipNum = DataPlayer::GetUpgradeHeroItemNum(*nextLevel, heroData->Quality).cards;

    // Needs isUnlock and upgradeChipNum from above: at a price of 10, a locked hero can be
    // unlocked with 10 cards but not with 9.
    const bool canUnlock = CheckCellHeroCanUnlock();
    SetGrey(!isUnlock && !canUnlock);
    widgets.FindObject("unlockMaskBtn")->SetActive(canUnlock);
    widgets.FindObject("isBattleMask")->SetActive(info.isBattle);
    widgets.FindObject("isBattleFrame")->SetActive(info.isBattle);
    // With a slot number of 1, a hero in battle gets no button; a hero out of battle always has
    // it.
    widgets.FindObject("switchBtn")->SetActive(!info.isBattle || GetData<DataPlayer>().GetHeroSlotNum() != 1);
    widgets.FindRichText("switchOrEquipText")->SetText(info.isBattle ? "SWITCH" : "EQUIP");
    widgets.FindObject("isNewTip")
        ->SetActive(info.isNewHero || canUnlock || heroUpgradeType == HeroUpgradeType::CanUpgrade);
}

// ConfigureCell uses the panel at once, so this has to run before it.
void UIHeroCell::OnCreate() { heroOpBg = Widgets().FindObject("heroOpBg"); }

// Refers to the player's own record, so writing through it changes the saved data's source.
CurrentHeroInfo& UIHeroCell::Info() const { return GetData<DataPlayer>().userData.currentHeroInfoDic.At(heroId); }

void UIHeroCell::OnHeroTap() {
    // A locked hero has no panel to open and goes straight to its details.
    if (!isUnlock) return OnInfoTap();
    heroOpBg->SetActive(true);
    if (Tutorial::IsDue(GuideStep::GuideSwapHero)) {
        LeadToButton("switchBtn", GuideStep::GuideSwapHero, "Tap the switch!");
        // Remembered here, because the step may no longer be due once the switch has been handled.
        switchHidesDialogue_ = true;
    } else if (Tutorial::IsDue(GuideStep::GuideUpgradeHero)) {
        LeadToButton("heroUpgradeBtn", GuideStep::GuideUpgradeHero, "Tap Info!");
    }
}

void UIHeroCell::OnInfoTap() {
    SetPanelPinned(false);
    heroOpBg->SetActive(false);
    // The list has to contain this hero, or no popup opens; that is why an owned and a locked hero
    // page through different lists.
    HeroLists::OpenDetail(isUnlock ? HeroLists::Owned() : HeroLists::LockedByQuality(), heroId, isUnlock);
    // The bubble is left alone, since the popup deals with it after popping in.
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
    // Asks the record and not isUnlock, which stays as it was until the next RefreshUI.
    if (info.level != 0 || !HasCards()) return;
    DataPlayer& player = GetData<DataPlayer>();
    info.num -= upgradeChipNum;
    player.UpgradeHeroLevel(*heroData);
    // Set before saving so that the mark is stored; the events and the reveal follow once the
    // record is complete.
    info.isNewHero = true;
    player.SaveData();
    GameEntry::Event().Fire<RefreshHeroCellListEventArgs>();
    Tutorial::LetGo();
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UINewHeroShowForm, UINewHeroShowParam::Create(heroId));
}

void UIHeroCell::LeadToButton(std::string_view buttonName, GuideStep step, const char* dialogue) {
    SceneObject& button = *Widgets().FindObject(buttonName);
    SetPanelPinned(button.IsActive());
    // A hidden button, as switchBtn can be, would leave the player stuck with nothing to tap, so
    // the panel stays closable and the tutorial steps back.
    if (!button.IsActive()) return Tutorial::LetGo();
    Tutorial::PointAt(button, step);
    Tutorial::ShowDialogue(dialogue, kHeroDialoguePlace);
}

// Pinning turns off the component that closes the panel. The info and switch taps unpin it again,
// so the next opening starts closable.
void UIHeroCell::SetPanelPinned(bool pinned) { heroOpBg->Require<UIPopupClose>().SetEnabled(!pinned); }

}  // namespace Orvane
