/*
 * Fills the battle tab's page and turns a tap on its button into a paid match. Opening the page
 * and every item change both lead to RefreshUI, which redraws the division, the hero slots and the
 * price. A tap runs through OnBattleBtnClick: it settles the tutorial step, checks the stamina,
 * pays, saves, and only then calls StartMatch.
 */
#include "ui/battle/round/ui_battle_prepare_form.h"

#include "core/events/battle_events.h"
#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_utility.h"
#include "core/util/int_string_utility.h"
#include "data/managers/data_division.h"
#include "platform/engine/fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/battle/round/ui_battle_hero_slot_cell.h"
#include "ui/common/feedback.h"
#include "ui/common/tutorial.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattlePrepareForm);

void UIBattlePrepareForm::Read(Fields& fields) { fields.Require("battleHeroSlotCellPrefab", battleHeroSlotCellPrefab); }

void UIBattlePrepareForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    division_ = DivisionPanel(widgets);
    heroSlotList = widgets.FindObject("heroSlotList");
    combatPowerText = widgets.FindRichText("combatPowerText");
    battleStaminaNumText = widgets.FindRichText("battleStaminaNumText");
    battleBtn = widgets.FindButton("battle_btn");
}

void UIBattlePrepareForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    RefreshUI();
    // The price's colour depends on the stamina held, so a change of items redraws the page while
    // it is open.
    Subscribe<PlayerItemChangeEventArgs>([this] { RefreshUI(); });
    Subscribe(&UIBattlePrepareForm::OnLanguageChange);
    battleBtn->onClick.Add(this, [this] { OnBattleBtnClick(); });
    // StartMatch leaves this set, so without the reset a reopened page would ignore its button.
    matchStarting_ = false;
    AnnounceOpened(EnumUIForm::UIBattlePrepareForm, MainFormToggleType::Battle,
                   {EnumUIForm::UIBattleMatchForm, EnumUIForm::UIHeroForm});
    // The hint for this button waits as long as the hero upgrade step is due, so the two are not
    // pointed at together.
    if (!Tutorial::IsDue(GuideStep::GuideUpgradeHero) && Tutorial::IsDue(GuideStep::GuideStartBattle))
        Tutorial::PointAt(battleBtn->Object(), GuideStep::GuideStartBattle);
}

void UIBattlePrepareForm::RefreshUI() {
    // This goes first because it sets divisionData, which RefreshButtonText and CanPay
    // dereference.
    RefreshDivision();
    RefreshHeroSlot();
    RefreshButtonText();
}

void UIBattlePrepareForm::RefreshDivision() {
    const UserData& record = GetData<DataPlayer>().userData;
    divisionData = GetData<DataDivision>().GetDivisionData(record.divisionId);
    division_.Show(*divisionData, record.starNum, true);
}

void UIBattlePrepareForm::RefreshHeroSlot() {
    const auto power = static_cast<std::int64_t>(GetData<DataPlayer>().CountAllCombatPower());
    combatPowerText->SetText(IntStringUtility::IntToString2(power));
    // The cells are built anew on each refresh; if the old ones stayed, the list would grow by
    // BattleHeroSlotNum every time.
    UIUtility::DestroyImmediateContent(*heroSlotList);
    for (int slotId = 0; slotId < DataPlayer::BattleHeroSlotNum; ++slotId)
        if (auto* cell =
                CreateCell<UIBattleHeroSlotCell>(*battleHeroSlotCellPrefab, *heroSlotList, kMissingSlotCellError))
            cell->ConfigureCell(slotId);
}

void UIBattlePrepareForm::RefreshButtonText() {
    battleStaminaNumText->SetText(std::to_string(divisionData->Stamina));
    battleStaminaNumText->color = CanPay() ? kWhite : kRed;
}

// Holding exactly the price is enough: a division that costs 5 can be paid with 5, but not with 4.
bool UIBattlePrepareForm::CanPay() const {
    return GetData<DataPlayer>().userData.rewardItemDataDic.At(EnumRewardItem::Stamina) >= divisionData->Stamina;
}

void UIBattlePrepareForm::OnBattleBtnClick() {
    // The page lingers until the matchmaking has opened, and a second tap must not pay again.
    if (matchStarting_) return;
    PlayTapSound();
    auto& dataPlayer = GetData<DataPlayer>();
    // The step counts as done on the tap itself, even when the stamina check below then refuses
    // the match.
    if (Tutorial::IsDue(GuideStep::GuideStartBattle)) {
        dataPlayer.FinishGuide(GuideStep::GuideStartBattle);
        Tutorial::LetGo();
    }
    if (!CanPay()) return ShowToast("Lack of stamina");
    // The price goes in as a negative amount, and the record is saved before the match opens.
    dataPlayer.AddRewardItem(EnumRewardItem::Stamina, -divisionData->Stamina, true);
    dataPlayer.SaveData();
    StartMatch();
}

void UIBattlePrepareForm::StartMatch() {
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattleMatchForm);
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Matching);
    // Set only once the match is paid for and opened, so a tap refused for lack of stamina can be
    // repeated.
    matchStarting_ = true;
    GiveWay();
}

}  // namespace Orvane
