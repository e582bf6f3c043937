/*
 * Draws the hero page and keeps it in step with changes that arrive as events. Opening notes the
 * current power, builds the cells and then subscribes; after that each event redraws only the
 * parts it concerns. The methods share showCombatPower, the power last shown: CheckCombatPower
 * compares the new value with it and RefreshArmySkill prints it, so the check has to come first.
 * During the tutorial the page also picks the cell to point at and scrolls to it on every update.
 */
#include "ui/menu/hero/ui_hero_form.h"

#include <cstdlib>

#include "battle/control/ids.h"
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_utility.h"
#include "core/util/int_string_utility.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "data/player/data_player.h"
#include "platform/engine/fields.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/skeleton_graphic.h"
#include "services/ads/ad_utility.h"
#include "ui/common/feedback.h"
#include "ui/common/hero_lists.h"
#include "ui/common/tutorial.h"
#include "ui/menu/hero/hero_widgets.h"
#include "ui/menu/hero/ui_hero_cell.h"
#include "ui/menu/hero/ui_hero_slot_cell.h"

namespace Orvane {

ORVANE_COMPONENT(UIHeroForm);

namespace {

// Slots 0 to 2 go to battleHeroSlotList1, the others, from slot 3 on, to battleHeroSlotList2.
constexpr int kFrontRowSlots = 3;
constexpr float kChangeFlightSeconds = 1;
constexpr Color kRiseOutline = Color::FromHex(0x00ff00), kFallOutline = kRed;
constexpr const char* kAdScene = "IntVideo";
constexpr std::string_view kRiseEffect = "combatPowerUpSkeleton", kFallEffect = "combatPowerDownSkeleton",
                           kFlashEffect = "combatPowerChangeLightSkeleton";

// The cast cuts off any fraction, so 1200.9 counts as 1200 and a change that stays within one
// whole point is not announced.
int LineUpPower() { return static_cast<int>(GetData<DataPlayer>().CountAllCombatPower()); }

}  // namespace

void UIHeroForm::OnSwtichSkillBtnClick() {
    PlayTapSound();
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UISwitchArmsSkillForm);
}

void UIHeroForm::Read(Fields& fields) {
    fields.Require("HeroCellPrefab", HeroCellPrefab);
    fields.Require("BattleHeroSlotCellPrefab", BattleHeroSlotCellPrefab);
    fields.Require("switchSkillBtn", switchSkillBtn);
}

void UIHeroForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    widgets_ = &Object().Require<UIBehavior>();
    unlockHeroList = widgets_->FindObject("unlockHeroList");
    lockHeroList = widgets_->FindObject("lockHeroList");
    combatPowerChangeNumText = widgets_->FindRichText("combatPowerChangeNumText");
    switchSkillBtn->onClick.Add(Object(), [this] { OnSwtichSkillBtnClick(); });
}

void UIHeroForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    for (std::string_view effect : {kRiseEffect, kFallEffect, kFlashEffect})
        widgets_->FindObject(effect)->SetActive(false);
    // If the page was closed while a number was still shown, that number would block
    // ShowChangeNumber from now on, so it is put back first.
    ResetChangeNumber();
    // Taken directly, without CheckCombatPower, so that a change made while the page was closed
    // plays no effect. It must precede RefreshArmySkill, which prints it.
    showCombatPower = LineUpPower();
    RefreshSlotRows();
    RefreshHeroLists();
    RefreshArmySkill();
    SubscribeToChanges();
    AnnounceOpened(EnumUIForm::UIHeroForm, MainFormToggleType::Hero, {EnumUIForm::UIBattlePrepareForm});

    // LeadToCell searches the cells that RefreshHeroLists has just made. The ad is asked for only
    // when this step is not due, which keeps it off the tutorial.
    if (Tutorial::IsDue(GuideStep::GuideUnlockHero))
        LeadToCell(*lockHeroList, &UIHeroCell::CheckCellHeroCanUnlock, GuideStep::GuideUnlockHero,
                   "Let's unlock the new hero!");
    else
        AdUtility::instance().ShowIntVideo(Object(), kAdScene, [] { AdUtility::ReportReward(kAdScene); }, {});
}

void UIHeroForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KeepPointedCellInView();
    UITabPage::OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIHeroForm::OnClose(bool isShutdown, const Parcel& userData) {
    UITabPage::OnClose(isShutdown, userData);
    // A quick player can leave between a line of the tutorial and its mask.
    if (!isShutdown) Tutorial::HideDialogue();
}

void UIHeroForm::SubscribeToChanges() {
    Subscribe<RefreshHeroFormEventArgs>([this] {
        // Stores the new power before RefreshArmySkill prints it. In the opposite order the label
        // would keep the old power until another event came.
        CheckCombatPower();
        RefreshHeroLists();
        RefreshArmySkill();
    });
    Subscribe<RefreshHeroCellListEventArgs>([this] { RefreshHeroLists(); });
    // An upgrade names only its hero, who may be in the line-up.
    Subscribe<RefreshHeroCellEventArgs>([this] {
        // The hero lists are not rebuilt here, so their cells outlive an upgrade.
        CheckCombatPower();
        RefreshArmySkill();
    });
    Subscribe<FinishGuideStepEventArgs>(
        [this](const FinishGuideStepEventArgs& event) { OnGuideStepFinished(event.FinishedGuideStep); });
}

// The army faces right, so each row counts down towards its leading slot.
void UIHeroForm::RefreshSlotRows() {
    // endSlot is exclusive: the first call adds slots 2, 1 and 0 in that order, which makes slot 0
    // the last child of its row.
    const auto fill = [this](std::string_view rowName, int firstSlot, int endSlot) {
        SceneObject& row = *widgets_->FindObject(rowName);
        UIUtility::DestroyImmediateContent(row);
        for (int slot = endSlot - 1; slot >= firstSlot; --slot)
            if (auto* cell = CreateCell<UIHeroSlotCell>(*BattleHeroSlotCellPrefab, row, kMissingSlotCellError))
                cell->ConfigureCell(slot);
    };
    fill("battleHeroSlotList1", 0, kFrontRowSlots);
    fill("battleHeroSlotList2", kFrontRowSlots, DataPlayer::BattleHeroSlotNum);
}

void UIHeroForm::RefreshHeroLists() {
    FillHeroList(*unlockHeroList, HeroLists::Owned());
    FillHeroList(*lockHeroList, HeroLists::LockedByCards());
    widgets_->FindObject("lockHeroTitle")->SetActive(lockHeroList->ChildCount() > 0);
    // Comes after the cells and the title have changed, since both affect the height of the
    // content, which KeepPointedCellInView reads.
    UIUtility::RefreshContentFitters(widgets_->FindObject("Content"));
}

void UIHeroForm::FillHeroList(SceneObject& list, const std::vector<int>& heroIds) {
    // The old cells must be gone at once: RefreshHeroLists counts the children of the locked list
    // right after this, and LeadToCell takes the first match among them.
    UIUtility::DestroyImmediateContent(list);
    for (int heroId : heroIds) {
        if (auto* cell = HeroCellPrefab->Instantiate(&list).Get<UIHeroCell>())
            cell->ConfigureCell(heroId);
        else if (GetData<DataPlayer>().userData.currentHeroInfoDic.At(heroId).isBattle)
            Log::Error(kMissingSlotCellError);
    }
}

void UIHeroForm::RefreshArmySkill() {
    // The hero in slot 0 decides only whether a skill is shown. Which skill it is does not depend
    // on the hero.
    const int mainHeroId = GetData<DataPlayer>().userData.currentHeroSlotInfos.at(0).heroId;
    const SkillData* skill =
        GetData<DataHero>().GetHeroData(mainHeroId) ? GetData<DataSkill>().GetSkillData(kArmySkillId) : nullptr;
    // A null skill hides both texts, so nothing of an earlier one stays on the page.
    for (std::string_view text : {"skillNameText", "skillDescText"}) widgets_->FindObject(text)->SetActive(skill);
    if (skill) {
        widgets_->FindRichText("skillNameText")->SetText(skill->Name);
        ShowSkill(*widgets_, *skill);
    }
    widgets_->FindRichText("combatPowerText")->SetText(IntStringUtility::IntToString2(showCombatPower));
}

void UIHeroForm::CheckCombatPower() {
    const int power = LineUpPower();
    // An unchanged power plays nothing, so events that leave the power alone can call this freely.
    if (power == showCombatPower) return;
    // Going from 5000 to 4800 passes -200 and plays the fall effect; from 4800 to 5000 passes 200
    // and plays the rise.
    ShowChangeNumber(power - showCombatPower);
    if (power < showCombatPower)
        PlayEffect(*widgets_->FindSkeletonUI(kFallEffect), "animation");
    else
        PlayEffect(*widgets_->FindSkeletonUI(kRiseEffect), "up");
    PlayEffect(*widgets_->FindSkeletonUI(kFlashEffect), "up");
    // Stored last, because the difference and the comparison above both need the old power.
    showCombatPower = power;
}

void UIHeroForm::ShowChangeNumber(int change) {
    SceneObject& number = combatPowerChangeNumText->Object();
    // One number flies at a time. If +50 is still in the air when +30 comes, only +50 is seen, but
    // showCombatPower takes in both, so the total stays right.
    if (number.IsActive()) return;
    number.SetActive(true);
    // The sign is written by hand because the number is passed without one. Zero never gets here:
    // CheckCombatPower returns first.
    combatPowerChangeNumText->SetText((change > 0 ? "+" : "-") + IntStringUtility::IntToString2(std::abs(change)));
    combatPowerChangeNumText->SetOutlineColor(change > 0 ? kRiseOutline : kFallOutline);
    // The end of the flight hides the number and returns it to its start, which lets the next
    // change be shown.
    Tween::Move(this, number, widgets_->FindObject("moveEndPoint")->Position(), kChangeFlightSeconds)
        .OnComplete([this] { ResetChangeNumber(); });
}

void UIHeroForm::ResetChangeNumber() {
    SceneObject& number = combatPowerChangeNumText->Object();
    number.SetActive(false);
    number.SetPosition(widgets_->FindObject("moveStartPoint")->Position());
}

// Chains the steps: unlocking leads to the first owned hero, whatever its state, and swapping
// leads to the first one that can be upgraded. Other steps are ignored.
void UIHeroForm::OnGuideStepFinished(GuideStep step) {
    if (step == GuideStep::GuideUnlockHero)
        LeadToCell(*unlockHeroList, nullptr, GuideStep::GuideSwapHero, "Tap the hero!");
    else if (step == GuideStep::GuideSwapHero)
        LeadToCell(*unlockHeroList, &UIHeroCell::CheckCellHeroCanUpgrade, GuideStep::GuideUpgradeHero,
                   "Let's upgrade the hero!");
}

void UIHeroForm::LeadToCell(SceneObject& list, bool (UIHeroCell::*test)() const, GuideStep step, const char* dialogue) {
    if (!Tutorial::IsDue(step)) return Tutorial::LetGo();
    for (const auto& child : list.Children()) {
        const UIHeroCell* cell = child->Get<UIHeroCell>();
        // Children without a UIHeroCell are passed over; a null test accepts the first cell found.
        if (!cell || (test && !(cell->*test)())) continue;
        Tutorial::PointAt(*child, step);
        return Tutorial::ShowDialogue(dialogue, kHeroDialoguePlace);
    }
    Tutorial::LetGo();
}

// Under the tutorial's mask the player could never scroll to a cell that is out of view.
void UIHeroForm::KeepPointedCellInView() {
    const SceneObject* target = Tutorial::PointedAt();
    // The target may be a part of a cell, so the cell is looked for upwards. A target outside any
    // hero cell leaves the scroll position alone.
    const UIHeroCell* pointed = target ? target->GetInParents<UIHeroCell>() : nullptr;
    if (!pointed) return;
    const SceneObject& cell = pointed->Object();
    ScrollView& scroll = *cell.GetInParents<ScrollView>();
    const Rect view = scroll.Object().EnsureRectangle().WorldBounds(), content = scroll.content->WorldBounds();
    const float hiddenHeight = content.height - view.height;
    // Content that fits the view has nothing to scroll, and a height of zero must not reach the
    // division below.
    if (hiddenHeight <= 0) return;
    // Centres the cell as far as the ends allow, with 0 for the bottom and 1 for the top. For a
    // view of 800 and content of 2000 whose bottom is at -1200, a cell at 0 gives (0 - 400 + 1200)
    // / 1200, about 0.67; one at -1100 gives -0.25, clamped to 0. Cell and content move together,
    // so repeating this on each update gives the same position.
    scroll.SetNormalizedPosition({0, Clamp01((cell.Position().y - view.height / 2 - content.y) / hiddenHeight)});
}

}  // namespace Orvane
