/*
 * Plays a round's star change as a chain: stars turn on or off, the badge changes after a
 * promotion or demotion, the new division's stars follow, and the rewards and confirm button end
 * it. RefreshStarShowItem hands the new count to UpdatePlayerData first and picks the entry point.
 * From then on divisionData is read as the old division, while CurrentDivision() and SavedStars()
 * stand for the new one. StopAnimations puts the widgets back at rest.
 */
#include "ui/battle/round/ui_settlement_form.h"

#include "core/ui/ui_utility.h"
#include "data/player/data_player.h"
#include "data/tables/progress_views.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/battle/round/ui_battle_division_star_cell.h"
#include "ui/battle/round/ui_reward_item_cell.h"
#include "ui/common/division_text.h"
#include "ui/common/feedback.h"

namespace Orvane {

namespace {

// The NeedStar of a division that has no row to fill, and so no promotion out of it.
constexpr int kNoStarRow = -1;
constexpr float kStarGainPause = 0.6f;
constexpr float kPopScale = 2.5f;
constexpr float kNameDelay = 0.2f;
// PulseGrade gives each entry a quarter of allTime, so its divisor must match their number. The
// last is 1, which leaves the text at normal size.
constexpr float kGradePulse[] = {2.5f, 0.8f, 1.4f, 1};
constexpr float kGradeDrop = 40;

int SavedStars() { return GetData<DataPlayer>().userData.starNum; }

}  // namespace

void UISettlementForm::RefreshStarShowItem() {
    const int need = divisionData->NeedStar;
    // Has to be read before UpdatePlayerData: ChangeDivisionToStar later reads the same field as
    // the count in the new division.
    const int before = SavedStars();
    const int change = CalculateStarChangeNum();
    const int after = before + change;
    UpdatePlayerData(after);

    // A full row is not yet a promotion. With need 3 and before 2, a change of 1 gives 3 and just
    // fills the row; a change of 2 gives 4, lights place 2 and moves up.
    if (need != kNoStarRow && after > need) {
        ShowAddStarAni(before, need, true);
    } else if (after < 0 && need == kNoStarRow) {
        division_.ShowStarNoAni(DivisionPanel::kStars, DivisionPanel::kStars);
        ChangeDivisionToIcon(false);
    } else if (after < 0) {
        ShowSubStarAni(before - 1, -1, true);
    } else if (need == kNoStarRow || change == 0) {
        ShowRewardItemList();
    } else if (change > 0) {
        ShowAddStarAni(before, after, false);
    } else {
        // Places count from 0 and the end is left out: going from 3 stars to 1 passes 2 and 0, so
        // places 2 and 1 go out.
        ShowSubStarAni(before - 1, after - 1, false);
    }
}

void UISettlementForm::ShowAddStarAni(int from, int to, bool isDivisionChange) {
    std::vector<int> places;
    for (int i = from; i < to; ++i) places.push_back(i);
    AnimateStars(places, true, delayedTimer + kStarGainPause, isDivisionChange);
}

void UISettlementForm::ShowSubStarAni(int from, int to, bool isDivisionChange) {
    std::vector<int> places;
    for (int i = from; i > to; --i) places.push_back(i);
    AnimateStars(places, false, delayedTimer, isDivisionChange);
}

// The last star starts the next step by an event. With no star to move, that step starts now.
void UISettlementForm::AnimateStars(const std::vector<int>& places, bool lit, float interval, bool isDivisionChange) {
    const std::vector<UIBattleDivisionStarCell*> shown = division_.ShownStars();
    std::vector<UIBattleDivisionStarCell*> moving;
    // Places beyond the shown cells are dropped, so a count larger than the row moves the stars
    // that are there.
    for (int place : places)
        if (place >= 0 && place < static_cast<int>(shown.size())) moving.push_back(shown[place]);
    if (moving.empty()) return isDivisionChange ? ChangeDivisionToIcon(lit) : ShowRewardItemList();

    const Sequence sequence(this);
    for (UIBattleDivisionStarCell* star : moving) {
        const bool isLast = star == moving.back();
        sequence.Call([=] { star->ConfigureCell(lit, true, isDivisionChange && isLast, isLast); }).Wait(interval);
    }
}

void UISettlementForm::ChangeDivisionToIcon(bool isAddStar) {
    division_.ShowBadge(CurrentDivision());
    UIUtility::IconPosAdapt(*division_.divisionIcon);
    // From() makes kPopScale the start, so the badge shrinks from 2.5 to its own size. The texts
    // wait until it has landed.
    Tween::Scale(this, division_.divisionIcon->Object(), kPopScale, allTime).From().OnComplete([this, isAddStar] {
        division_.ShowTexts(CurrentDivision());
        ShowDivisionChangeAni(isAddStar);
    });
}

void UISettlementForm::ShowDivisionChangeAni(bool isAddStar) {
    Tween::After(this, kNameDelay,
                 [this] { Tween::Scale(this, division_.divisionNameText->Object(), kPopScale, allTime).From(); });
    if (isAddStar)
        PulseGrade();
    else
        DropOldGrade();
}

void UISettlementForm::PulseGrade() {
    promotionBurst_->Object().SetActive(true);
    promotionBurst_->Play("burst");
    const Sequence pulse(this);
    for (float scale : kGradePulse)
        pulse.Append(Tween::Scale(this, division_.subDivisionNumText->Object(), scale, allTime / 4));
    pulse.Call([this] { ChangeDivisionToStar(true); });
}

void UISettlementForm::DropOldGrade() {
    Label& grade = *division_.subDivisionNumText;
    // The real label already shows the new grade by now, so a copy has to carry the old one down.
    SceneObject& copy = gradeTemplate_->Instantiate(&division_.divisionIcon->Object());
    oldGrade_ = &copy;
    copy.SetPosition(grade.Object().Position());
    Label& oldGrade = *copy.Get<Label>();
    ShowGrade(oldGrade, *divisionData);

    Tween::Fade(this, grade, 0, allTime).From().SetEase(Ease::Linear);
    Tween::LocalMoveY(this, copy, copy.LocalPosition().y - kGradeDrop, allTime).SetEase(Ease::Linear);
    Tween::Fade(this, oldGrade, 0, allTime).SetEase(Ease::Linear).OnComplete([this] {
        oldGrade_->Destroy();
        ChangeDivisionToStar(false);
    });
}

void UISettlementForm::ChangeDivisionToStar(bool isAddStar) {
    const DivisionData& division = CurrentDivision();
    if (division.Id == lastDivisionId) ShowToast("MAX Division");
    if (division.Id == firstDivisionId) {
        ShowToast("MIN Division");
        // Without this, a demotion would light a full row and then put out every star of it.
        if (SavedStars() == 0) return ShowRewardItemList();
    }
    // The row starts empty after a promotion and full after a demotion. With NeedStar 5 and 3
    // saved stars, a demotion lights five and then puts out places 4 and 3.
    division_.ShowStarNoAni(division.NeedStar, isAddStar ? 0 : division.NeedStar);
    if (division.NeedStar == kNoStarRow)
        ShowRewardItemList();
    else if (isAddStar)
        ShowAddStarAni(0, SavedStars(), false);
    else
        ShowSubStarAni(division.NeedStar - 1, SavedStars() - 1, false);
}

void UISettlementForm::ShowRewardItemList() {
    if (rewardList->ChildCount() == 0) return confirmBtn->Object().SetActive(true);
    const Sequence reveal(this);
    for (const auto& card : rewardList->Children())
        if (auto* cell = card->Get<UIRewardItemCell>()) reveal.Call([cell] { cell->ShowCell(); }).Wait(delayedTimer);
    // Last in the sequence, so that the round can't be confirmed while rewards are still
    // appearing.
    reveal.Call([this] { confirmBtn->Object().SetActive(true); });
}

// The tweens end with the opening, wherever they have got to.
void UISettlementForm::StopAnimations() {
    if (oldGrade_) oldGrade_->DestroyNow();
    promotionBurst_->Object().SetActive(false);
    // A tween cut off midway leaves its widget enlarged or half faded, and the next opening would
    // start from that.
    division_.divisionIcon->Object().SetLocalScale(1);
    division_.divisionNameText->Object().SetLocalScale(1);
    division_.subDivisionNumText->Object().SetLocalScale(1);
    division_.subDivisionNumText->color.a = 1;
}

}  // namespace Orvane
