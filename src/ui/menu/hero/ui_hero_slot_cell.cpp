/*
 * Draws one battle slot from its record in the player's data and changes that record when the
 * player accepts an offered hero. An offer arrives as an event and brings up the swap button on
 * slots that are not locked; a tap has TakeOfferedHero edit the records, redraws this cell, then
 * tells the page and the other slots. heroSlotState holds what is drawn, which RefreshCell brings
 * in line with the record. ConfigureCell has to come first, as it sets the slot and subscribes.
 */
#include "ui/menu/hero/ui_hero_slot_cell.h"

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_small_behaviours.h"
#include "data/managers/data_hero.h"
#include "data/player/data_player.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/division_text.h"
#include "ui/common/feedback.h"
#include "ui/common/hero_card.h"
#include "ui/common/hero_lists.h"
#include "ui/common/tutorial.h"
#include "ui/menu/hero/hero_widgets.h"

namespace Orvane {

ORVANE_COMPONENT(UIHeroSlotCell);

namespace {

constexpr int kMainSlot = 0, kNoSlot = -1;
constexpr float kArrowTop = 115, kArrowRiseSeconds = 0.6f;
constexpr std::string_view kFreeSkin = "bai", kLockedSkin = "hui";
constexpr std::string_view kPedestals[] = {"heroBgSkeleton", "troopBgSkeleton"};

}  // namespace

void UIHeroSlotCell::ConfigureCell(int slotId) {
    HeroSlotId = slotId;
    // Sets heroData, which ShowFigures needs, so it goes first.
    RefreshCell(Slot().heroSlotState);
    ShowFigures();

    const UIBehavior& widgets = Widgets();
    // The hero is read at the tap, not now, so the detail page opens for whoever stands here by
    // then.
    OnTap(*widgets.FindButton("heroDetailInfoBtn"), this,
          [this] { HeroLists::OpenDetail(HeroLists::Equipped(), Slot().heroId, true); });
    OnTap(*widgets.FindButton("heroSwitchBtn"), this, &UIHeroSlotCell::OnSwitchTap);
    widgets.Find<UIPopupClose>("heroSwitchBtn")->SetEnabled(!Tutorial::IsDue(GuideStep::GuideSwapHero));
    Subscribe(&UIHeroSlotCell::OnSwitchHero);
    Subscribe(&UIHeroSlotCell::OnRefresh);
}

void UIHeroSlotCell::OnCreate() {
    Tween::LocalMoveY(this, *Widgets().FindObject("switchHeroIcon"), kArrowTop, kArrowRiseSeconds)
        .SetLoops(Tween::kEndless, Loop::ThereAndBack);
}

void UIHeroSlotCell::OnDisable() {
    UIOneShowCell::OnDisable();
    figures_.RenewRefs();
}

CurrentHeroSlotInfo& UIHeroSlotCell::Slot() const {
    // Returned by reference, so TakeOfferedHero writes straight into the player's data.
    return GetData<DataPlayer>().userData.currentHeroSlotInfos.at(HeroSlotId);
}

// Hides every optional part first, so each state turns on only its own. This also puts away the
// swap button, which ends an offer.
void UIHeroSlotCell::RefreshCell(HeroSlotState state) {
    const UIBehavior& widgets = Widgets();
    for (std::string_view name : {"heroContent", "selectHeroContent", "lockContent", "mainHeroIcon",
                                  "heroDetailInfoBtn", "heroSwitchBtn", "unlockSkeleton"})
        widgets.FindObject(name)->SetActive(false);
    // ShowLocked stops the pedestals by setting this to 0; without the reset they would stay
    // frozen after unlocking.
    for (std::string_view name : kPedestals) widgets.FindSkeletonUI(name)->timeScale = 1;
    heroSlotState = state;
    switch (state) {
        case HeroSlotState::Equipped: return ShowEquipped();
        case HeroSlotState::Free: return ShowFree();
        case HeroSlotState::Lock: return ShowLocked();
    }
}

void UIHeroSlotCell::ShowEquipped() {
    heroData = GetData<DataHero>().GetHeroData(Slot().heroId);
    // With an unknown hero the slot stays bare, and the null heroData makes ShowFigures do
    // nothing.
    if (!heroData) return Log::Error("battleHeroSlotId错误!!! {0}", HeroSlotId);
    const UIBehavior& widgets = Widgets();
    widgets.FindObject("heroContent")->SetActive(true);
    widgets.FindObject("heroDetailInfoBtn")->SetActive(true);
    SetPedestalSkin(widgets, DataHero::HeroSlotQualityBg(heroData->Quality));
    ShowHeroName(widgets, *heroData);
    ShowLevel();
}

void UIHeroSlotCell::ShowFree() {
    const UIBehavior& widgets = Widgets();
    std::vector<bool>& hasYetToOpen = GetData<DataPlayer>().userData.isPlayUnlockSkeleton1;
    if (!hasYetToOpen.at(HeroSlotId)) {
        widgets.FindObject("selectHeroContent")->SetActive(true);
        return SetPedestalSkin(widgets, kFreeSkin);
    }
    // It looks locked until the padlock has burst, but it is free already and takes a hero that is offered.
    ShowLocked();
    // Cleared before the animation ends, so a redraw halfway shows the free slot instead of
    // starting over.
    hasYetToOpen[HeroSlotId] = false;
    SkeletonGraphic& opening = *widgets.FindSkeletonUI("unlockSkeleton");
    opening.Object().SetActive(true);
    // The flag is false by then, so this second pass takes the branch above and shows the free
    // pedestal.
    opening.Play("open").OnComplete(this, [this](const TrackEntry&) { RefreshCell(HeroSlotState::Free); });
}

void UIHeroSlotCell::ShowLocked() {
    const UIBehavior& widgets = Widgets();
    widgets.FindObject("lockContent")->SetActive(true);
    SetPedestalSkin(widgets, kLockedSkin);
    for (std::string_view name : kPedestals) {
        SkeletonGraphic& pedestal = *widgets.FindSkeletonUI(name);
        pedestal.Play("idle", true);
        // Holds the pedestal still in the idle animation started above.
        pedestal.timeScale = 0;
    }
    ShowUnlockCondition(widgets, HeroSlotId);
}

void UIHeroSlotCell::ShowLevel() { Widgets().FindRichText("levelText")->SetText(LevelText(Slot().heroId)); }

void UIHeroSlotCell::ShowFigures() {
    if (heroData) figures_.Show(Widgets(), *heroData);
}

void UIHeroSlotCell::OnSwitchHero(const SwitchHeroEventArgs& event) {
    // Tests the state as drawn, which is Free for a slot that is still opening, so that slot takes
    // part.
    if (heroSlotState == HeroSlotState::Lock) return;
    toSwitchHeroId = event.heroId;
    SceneObject& button = *Widgets().FindObject("heroSwitchBtn");
    button.SetActive(true);
    // The slot that already holds the offered hero gets the button without the arrow; a tap there
    // only brings a message.
    Widgets().FindObject("switchHeroIcon")->SetActive(Slot().heroId != toSwitchHeroId);
    if (HeroSlotId == kMainSlot && Tutorial::IsDue(GuideStep::GuideSwapHero))
        Tutorial::PointAt(button, GuideStep::GuideSwapHero);
}

void UIHeroSlotCell::OnRefresh(const RefreshHeroSlotCellEventArgs& event) {
    // An event with a hero changes just the level text of the slot where that hero stands. One
    // with kNoHero redraws the slots, but only the slot named by SlotId renews its figures.
    if (event.HeroId != kNoHero && heroSlotState == HeroSlotState::Equipped) {
        if (event.HeroId == Slot().heroId) ShowLevel();
    } else {
        RefreshCell(Slot().heroSlotState);
        if (event.SlotId == HeroSlotId) ShowFigures();
    }
    GameEntry::Event().Fire<OnRefreshMainFormTipsEventArgs>(FunctionTipEnum::AllForm);
}

void UIHeroSlotCell::OnSwitchTap() {
    if (Slot().heroId == toSwitchHeroId) {
        ShowToast("Can't switch between the same heroes");
    } else {
        // A refused move returns here too: the records are unchanged, and the redraws put the swap
        // buttons away.
        const int otherSlot = TakeOfferedHero();
        RefreshCell(Slot().heroSlotState);
        ShowFigures();
        GameEntry::Event().Fire<RefreshHeroFormEventArgs>();
        GameEntry::Event().Fire<RefreshHeroSlotCellEventArgs>(kNoHero, otherSlot);
    }
    // Reached from both branches, so a tap on the hero's own slot completes the step as well.
    if (Tutorial::IsDue(GuideStep::GuideSwapHero)) GetData<DataPlayer>().FinishGuide(GuideStep::GuideSwapHero);
}

int UIHeroSlotCell::TakeOfferedHero() {
    DataPlayer& player = GetData<DataPlayer>();
    auto& roster = player.userData.currentHeroInfoDic;
    CurrentHeroSlotInfo& here = Slot();
    const bool isFree = here.heroSlotState == HeroSlotState::Free;
    const int from = roster.At(toSwitchHeroId).isBattle ? player.GetHeroSlotIndexByHeroId(toSwitchHeroId) : kNoSlot;
    // Moving the main hero to a free slot would leave slot 0 empty. Swapping it with another hero
    // is allowed.
    if (isFree && from == kMainSlot) {
        ShowToast("The main hero cannot be empty");
        return from;
    }
    // Say hero 7 goes from slot 3 to slot 1. If hero 4 is in slot 1, slot 3 becomes Equipped with
    // hero 4; if slot 1 is free, slot 3 becomes Free with no hero. This must precede the writes to
    // here, whose old values it copies.
    if (from != kNoSlot) {
        CurrentHeroSlotInfo& there = player.userData.currentHeroSlotInfos.at(from);
        there.heroSlotState = here.heroSlotState;
        there.heroId = isFree ? kNoHero : here.heroId;
    } else if (!isFree) {
        // Only a hero from outside the line-up pushes the present one out. In a swap both stay in
        // battle, so neither flag falls.
        roster.At(here.heroId).isBattle = false;
    }
    here.heroSlotState = HeroSlotState::Equipped;
    here.heroId = toSwitchHeroId;
    roster.At(toSwitchHeroId).isBattle = true;
    return from;
}

}  // namespace Orvane
