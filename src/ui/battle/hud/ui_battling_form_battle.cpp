// What the battle draws on the HUD: buffs, markers, the heroes' bars, the way out of the poison, and the result.
#include "battle/control/ids.h"
#include "core/game_entry.h"
#include "core/tables/resource_ids.h"
#include "core/ui/ui_extension.h"
#include "data/tables/battle_views.h"
#include "platform/engine/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/battle/hud/position_cells.h"
#include "ui/battle/hud/ui_battle_buff_cell.h"
#include "ui/battle/hud/ui_battle_hero_cell.h"
#include "ui/battle/hud/ui_battling_form.h"
#include "ui/common/feedback.h"
#include "ui/common/tutorial.h"

namespace Orvane {
namespace {

// The arrow sits this far from the hero's screen point, towards the map centre.
constexpr float kArrowDistance = 200;  // pixels from the main hero
constexpr float kTitleDelay = 1.25f, kRankDelay = 1.5f, kRankFadeSeconds = 0.8f;
constexpr int kGuideTroopId = CampIdOf(kPlayerSideId, 1);

// Places 1 to 3 have their own endings; a larger place falls to the default, so 4 gives "4th
// place".
std::string PlaceText(int place) {
    switch (place) {
        case 1: return "1st place";
        case 2: return "2nd place";
        case 3: return "3rd place";
        default: return Format("{0}th place", place);
    }
}

}  // namespace

// A buff that is already listed only has its time renewed, so one buffId never takes two cells.
// The scan skips children that carry no buff cell, and a new cell is created only when no child
// matches.
void UIBattlingForm::AddBuff(int buffId) {
    PlayUiSound(EnumSound::Sound_UI_Buff);
    buffList->SetActive(true);
    for (const auto& child : buffList->Children()) {
        auto* cell = child->Get<UIBattleBuffCell>();
        if (cell && cell->BuffId() == buffId) return cell->RefreshBuffTime();
    }
    if (auto* cell = CreateCell<UIBattleBuffCell>(*buffCell, *buffList)) cell->ConfigureCell(buffId);
}

// Player markers are looked up in offScreenTipsHeroDic, so for them this call only configures and
// shows an existing marker, and an unknown id does nothing. Any other type gets a new marker under
// offScreenTips, stored by id so that the update and remove calls can find it.
void UIBattlingForm::AddOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int bloodLimit) {
    if (positionType == PositionType::Player) {
        if (const auto marker = offScreenTipsHeroDic.ValueOr(id)) {
            marker->ConfigureCell(worldPos, bloodLimit);
            marker->Object().SetActive(true);
        }
        return;
    }

    const bool isGuideMarker = positionType == PositionType::Guide;
    SceneObject& marker = (isGuideMarker ? guidePositionCell : infoPositionCell)->Instantiate(offScreenTips);
    offScreenTipsPublicDic.Set(id, &marker);
    Log::Info("worldPos:{0}", Format("({0:.2f}, {1:.2f})", worldPos.x, worldPos.y));
    // The two cell types are handled by one generic lambda because both accept the same
    // ConfigureCell arguments. The rectangle passed along is that of the markers' parent.
    const auto configure = [&](auto* cell) {
        if (cell) cell->ConfigureCell(id, worldPos, positionType, *offScreenTips->Rectangle());
    };
    if (isGuideMarker)
        configure(CellOf<UIBattleGuidePositionCell>(marker));
    else
        configure(CellOf<UIBattleInfoPositionCell>(marker));
}

// An id without a marker is ignored, so a late update for something already removed does no harm.
// The two blood values matter only for Player markers.
void UIBattlingForm::UpdateOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int currBooldValue,
                                         int currbloodLimit) {
    if (positionType == PositionType::Player) {
        if (const auto marker = offScreenTipsHeroDic.ValueOr(id))
            marker->RefreshCell(worldPos, currBooldValue, currbloodLimit);
    } else if (const auto marker = offScreenTipsPublicDic.ValueOr(id)) {
        // Only markers with an info cell follow the new position; a marker without that component
        // stays as it was configured.
        if (auto* cell = marker->Get<UIBattleInfoPositionCell>()) cell->RefreshCell(worldPos);
    }
}

// For Player markers this also counts the fallen army, so it must run once for each army that
// drops out. Other markers are just destroyed and forgotten.
void UIBattlingForm::RemoveOffScreenTips(int id, PositionType positionType) {
    if (positionType != PositionType::Player) {
        if (const auto marker = offScreenTipsPublicDic.ValueOr(id)) marker->DestroyNow();
        offScreenTipsPublicDic.Remove(id);
        return;
    }

    const auto marker = offScreenTipsHeroDic.ValueOr(id);
    // Leaving here when the marker is gone keeps a repeated removal from lowering surviveNum twice
    // for one army.
    if (!marker) return;
    marker->Object().DestroyNow();
    offScreenTipsHeroDic.Remove(id);
    // An army that falls during the closing slow motion no longer changes the player's place.
    if (isResultShown_) return;
    // surviveNum doubles as the player's place, read by ShowBattleResult and OpenSettlementForm.
    // With 3 armies left, one removal makes it 2. One army is expected to remain, so reaching zero
    // is logged as an error.
    --surviveNum;
    ShowSurviveNum();
    if (surviveNum <= 0) Log::Error("MyError: 错误的幸存数量");
}

void UIBattlingForm::RefreshHero(int troopId, float bloodRatio, float angerNum, float escapeRatio) {
    if (const auto cell = heroListDic.ValueOr(troopId)) cell->RefreshCell(bloodRatio, angerNum, escapeRatio);
}

// The hero list is switched on before the pointer is aimed at a cell inside it. heroListDic must
// already hold the entry for kGuideTroopId, as the result of At is used without a check.
void UIBattlingForm::GuideShowHeroSkill() {
    heroList->SetActive(true);
    UIBattleHeroCell& cell = *heroListDic.At(kGuideTroopId);
    cell.GuideUseSkill();
    Tutorial::PointAt(cell.Object(), GuideStep::GuideBattle);
}

// Suited to repeated calls while the hero moves: position, angle and text are worked out anew each
// time, while the idle animation starts only when the arrow appears.
void UIBattlingForm::UpdateLeaveDrugArrow(bool isInDrug, Vector2 centerPos) {
    SceneObject& arrow = leaveDrugArrow->Object();
    // Read before SetActive changes it; otherwise the looping animation would restart on every
    // call or never start.
    const bool wasShown = arrow.IsActive();
    arrow.SetActive(isInDrug);
    if (!isInDrug) return;
    if (!wasShown) leaveDrugArrow->Play("idle", true);

    // The map centre is the world origin, so the way to it is the negated position. From (30, 40)
    // the direction is (-0.6, -0.8), which moves the arrow (-120, -160) pixels from the hero's
    // screen point.
    const Vector2 toMapCentre = -centerPos.Normalized();
    arrow.SetPosition(Camera::Main()->WorldToScreenPoint(centerPos) + toMapCentre * kArrowDistance);
    arrow.SetLocalAngle(SignedAngle({0, 1}, toMapCentre));
    // An arrow turned to the lower half would carry its text upside down, so the reversed label
    // takes over there. A direction of (-0.6, -0.8) shows the reversed one; an exactly horizontal
    // arrow keeps the upright one.
    const bool pointsDown = toMapCentre.y < 0;
    escapeTextUpright->SetActive(!pointsDown);
    escapeTextReversed->SetActive(pointsDown);
}

void UIBattlingForm::ShowBattleResult() {
    // Set first, so that markers removed from now on leave surviveNum, and with it the place
    // shown, unchanged.
    isResultShown_ = true;
    StopCountDownSound();
    exitBtn->interactable = false;
    CloseLeaveForm();

    rankResultSkeleton->Object().SetActive(true);
    rankResultSkeleton->Initialize();
    rankResultSkeleton->Play("action");
    rankText->SetText(IsGuide() ? "congratulations" : PlaceText(surviveNum));
    // The sound depends on surviveNum alone, so the guide battle, whose text is fixed, follows the
    // same choice.
    PlayUiSound(surviveNum == 1 ? EnumSound::Sound_UI_Winner : EnumSound::Sound_UI_End);
    Tween::Fade(this, *rankText, 1, kRankFadeSeconds).SetDelay(kRankDelay);
    Tween::After(this, kTitleDelay, [this] { titleText->Object().SetActive(true); });
}

// The result animation and buffs are cleared away before the settlement form opens. That form
// receives surviveNum as the place, together with the map's number of players.
void UIBattlingForm::OpenSettlementForm(BattleType battleType) {
    isBattleEnd = true;
    buffList->SetActive(false);
    rankResultSkeleton->Object().SetActive(false);
    if (IsGuide()) {
        // A finger left on a skill button lets go with it; its mask would lock the settlement form.
        SetArmsSkillShown(false);
        heroList->SetActive(false);
    }
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UISettlementForm,
                            UISettlementParam::Create(surviveNum, uIBattlingParam->mapData->Player, battleType));
}

}  // namespace Orvane
