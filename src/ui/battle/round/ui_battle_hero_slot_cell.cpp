/*
 * Draws a battle slot from the player's saved record and routes its buttons. RefreshUI hides the
 * state-dependent widgets and then hands over to the one method that fits the slot's state, so
 * each of those only switches on what it needs. A newly freed slot passes through PlayUnlock,
 * which calls RefreshUI twice more with a given state. heroData is set when an equipped slot is
 * drawn, and the detail button and the refresh event rely on it afterwards.
 */
#include "ui/battle/round/ui_battle_hero_slot_cell.h"

#include "core/assets/asset_caches.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/division_text.h"
#include "ui/common/feedback.h"
#include "ui/common/hero_card.h"
#include "ui/common/hero_lists.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleHeroSlotCell);

namespace {
UserData& Record() { return GetData<DataPlayer>().userData; }
}  // namespace

void UIBattleHeroSlotCell::ConfigureCell(int slotId) {
    battleHeroSlotId = slotId;
    // battleHeroSlotId must be set by now, as it selects the saved slot and the unlock flag.
    RefreshUI();
    for (const char* name : {"heroDetailInfoBtn", "heroUpgradeBtn"})
        OnTap(*Widgets().FindButton(name), this, &UIBattleHeroSlotCell::OnHeroDetailBtnClick);
    OnTap(*Widgets().FindButton("switchOrEquipBtn"), this, OnSwitchBtnClick);
    OnTap(*Widgets().FindButton("slotBtn"), this, &UIBattleHeroSlotCell::OnSlotBtnClick);
    Subscribe(&UIBattleHeroSlotCell::OnRefreshHeroSlotCell);
}

void UIBattleHeroSlotCell::Show(std::string_view widget, bool shown) { Widgets().FindObject(widget)->SetActive(shown); }

// A given state overrides the saved one for drawing only; the record is not changed. PlayUnlock
// uses this to show a slot as locked although it is already free.
void UIBattleHeroSlotCell::RefreshUI(std::optional<HeroSlotState> state) {
    // slotBtn and unlockSkeleton are not in this list, so the methods that use them must switch
    // them themselves.
    for (const char* name : {"heroContent", "selectHeroContent", "redPoint", "lockContent", "armsIcon",
                             "heroDetailInfoBtn", "switchOrEquipBtn", "heroUpgradeBtn", "mainHeroIcon", "slotOpBg"})
        Show(name, false);
    heroSlotState = state.value_or(Record().currentHeroSlotInfos.at(battleHeroSlotId).heroSlotState);
    if (heroSlotState == HeroSlotState::Equipped)
        ShowEquipped();
    else if (heroSlotState == HeroSlotState::Lock)
        ShowLocked();
    else if (Record().isPlayUnlockSkeleton2.at(battleHeroSlotId))
        PlayUnlock();
    else
        ShowFree();
}

void UIBattleHeroSlotCell::OfferHeroScreen(std::string_view caption) {
    Show("switchOrEquipBtn");
    Widgets().FindRichText("switchOrEquipText")->SetText(caption);
}

void UIBattleHeroSlotCell::ShowEquipped() {
    Show("heroContent");
    Show("armsIcon");
    OfferHeroScreen("SWITCH");
    heroData = GetData<DataHero>().GetHeroData(Record().currentHeroSlotInfos[battleHeroSlotId].heroId);
    // An unknown hero leaves heroData null and the card undrawn, but the switch button is already
    // offered.
    if (!heroData) return Log::Error("battleHeroSlotId错误!!! {0}", battleHeroSlotId);
    Widgets().FindImage("slotBg")->sprite = DataHero::HeroQualityBg(heroData->Quality);
    RefreshHeroUI();
}

void UIBattleHeroSlotCell::ShowFree() {
    for (const char* name : {"slotBtn", "selectHeroContent", "redPoint"}) Show(name);
    OfferHeroScreen("EQUIP");
    Widgets().FindImage("slotBg")->sprite = SpriteLoadManage::Sprite("1_MainForm", "ui_zhuye_ka_2");
}

void UIBattleHeroSlotCell::ShowLocked() {
    Show("lockContent");
    // Without this button a locked slot cannot open slotOpBg.
    Show("slotBtn", false);
    ShowUnlockCondition(Widgets(), battleHeroSlotId);
    Widgets().FindImage("slotBg")->sprite = SpriteLoadManage::Sprite("1_MainForm", "ui_zhuye_ka_3");
}

// Draws the slot as locked, plays the opening over it, and draws it as free when the animation
// ends.
void UIBattleHeroSlotCell::PlayUnlock() {
    RefreshUI(HeroSlotState::Lock);
    // Cleared before the animation ends, because the closing RefreshUI(Free) tests this flag. If
    // it were still set, that call would come back here and the unlocking would repeat without
    // end.
    Record().isPlayUnlockSkeleton2[battleHeroSlotId] = false;
    Show("unlockSkeleton");
    Widgets().FindSkeletonUI("unlockSkeleton")->Play("open").OnComplete(this, [this](const TrackEntry&) {
        Show("unlockSkeleton", false);
        RefreshUI(HeroSlotState::Free);
    });
}

// Redraws just the hero's part of the card, so a refresh event need not go through RefreshUI. The
// red point here means that the hero can be upgraded, while on a free slot it is always on.
void UIBattleHeroSlotCell::RefreshHeroUI() {
    if (!heroData) return Log::Error("Error: 空数据");
    const UIBehavior& widgets = Widgets();
    ShowCardPicture(widgets, *heroData);
    widgets.FindRichText("heroNameText")->SetText(heroData->Name);
    widgets.FindRichText("heroLevelText")->SetText(LevelText(heroData->Id));
    heroUpgradeType = ShowUpgradeState(widgets, *heroData);
    Show("redPoint", heroUpgradeType == HeroUpgradeType::CanUpgrade);
}

// Needs an equipped slot with heroData set. The overlay is closed first, so it is gone when the
// player returns from the details.
void UIBattleHeroSlotCell::OnHeroDetailBtnClick() {
    Show("slotOpBg", false);
    HeroLists::OpenDetail(HeroLists::Equipped(), heroData->Id, true);
}

void UIBattleHeroSlotCell::OnSwitchBtnClick() { GameEntry::Event().Fire<JumpToHeroFormEventArgs>(); }

void UIBattleHeroSlotCell::OnRefreshHeroSlotCell(const RefreshHeroSlotCellEventArgs& event) {
    // Reacts only when the event names the hero on this card. An equipped slot without heroData
    // also passes, and RefreshHeroUI then logs it.
    if (heroSlotState == HeroSlotState::Equipped && (!heroData || heroData->Id == event.HeroId)) RefreshHeroUI();
}

}  // namespace Orvane
