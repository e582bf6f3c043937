// The scripted tutorial battle: eleven steps, each of which sets something up and waits for the player.
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "data/player/data_player.h"

namespace Orvane {
namespace {

// The HUD names two of these by number when the player has pressed its button.
enum Step {
    // The numbers follow the order of play, since ToNextGuide moves on by adding one. A step put
    // in the middle shifts those after it, so whoever names a step by number must follow.
    kRecruit = 101,
    kRecruitMore,
    kFirstFight,
    kClaimTheFallen,
    kWatchTheDuel,
    kUseArmySkill,
    kCloseIn,
    kUseHeroSkill,
    kPursue,
    kLastFight,
    kVictory,
};

// A step lasts at least this long, even when its goal is met at once, so that its words can be
// read.
constexpr float kSecondsPerStep = 1;
constexpr Vector2 kStartPoint{0, -13};
constexpr Vector2 kDuelPoint{0, 7.5f};
constexpr float kDuelWatchSeconds = 1.5f;
constexpr Vector2 kAmbushPoint{-1, 4};
constexpr float kAmbushReach = 0.5f;
// Heights of the speech bubble.
constexpr float kLow = 400, kMiddle = 600, kHigh = 1200;

}  // namespace

// The step number and the flags must be set before SetCurrentGuideProgress, which starts whatever
// step is current.
void LevelControl::InitGuideBattleInfo() {
    BeginBattle();
    waitNextGuideTime = kSecondsPerStep;
    currentGuideId = kRecruit;
    // These steps end by a flag, not by the state of the map. Filling the dictionary also opens
    // FinishGuide, which ignores reports while it is empty.
    GuideIdCanBeFinishedDic = {{kWatchTheDuel, false}, {kUseArmySkill, false}, {kUseHeroSkill, false}};

    const BattleBaseData& player = *battleBaseDataList.at(0);
    CreateSide(player.armsId, false, false, player.color);
    CreateArmy(player, kStartPoint, kFirstSoldiersPerHero);
    PrepareLevel({kStartPoint});
    Resume(1);
    SetCurrentGuideProgress();
}

void LevelControl::GuideBattlingUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    // The countdown runs on below zero while the player is still busy, so a goal met late ends its
    // step in the same frame.
    waitNextGuideTime -= elapseSeconds;
    if (waitNextGuideTime <= 0 && CheckCurrentGuideFinished()) {
        // The old step is cleared away before the new one is set up; the other way round,
        // ToNextGuide would silence the new step's words.
        ToNextGuide();
        SetCurrentGuideProgress();
        waitNextGuideTime = kSecondsPerStep;
    }
    if (!uIGuideTipsForm) return;
    if (currentGuideId <= kRecruitMore && !cameraControl->isCatch)
        uIGuideTipsForm->ShowTurnSkeleton();
    else
        uIGuideTipsForm->HideTurnSkeleton();
}

bool LevelControl::CheckCurrentGuideFinished() const {
    // A side has fallen when its id is gone from dicSides. That is also true of a side not yet
    // created, so each step that asks this needs its enemies on the map before its first check.
    const auto hasFallen = [this](int participant) {
        return !dicSides.Contains(battleBaseDataList.at(participant)->armsId);
    };
    switch (currentGuideId) {
        case kRecruit:
        case kRecruitMore:
        case kClaimTheFallen: return dicFreeUnits.IsEmpty();
        case kFirstFight: return hasFallen(1);
        case kWatchTheDuel:
        case kUseArmySkill:
        case kUseHeroSkill: return GuideIdCanBeFinishedDic.At(currentGuideId);
        // The main hero must stand within 0.5 of (-1, 4), the rim included: at (-1, 3.6) it is 0.4
        // away and the step ends. Without a player side or main hero the step goes on.
        case kCloseIn: {
            const Side* player = FindSide(kPlayerSideId);
            return player && player->MainHero() &&
                   Distance(player->MainHero()->Position(), kAmbushPoint) <= kAmbushReach;
        }
        case kPursue: return hasFallen(2) && hasFallen(3);
        case kLastFight: return hasFallen(4) && hasFallen(5);
        // kVictory lands here, so the number never runs past the last step.
        default: return false;
    }
}

void LevelControl::ToNextGuide() {
    ++currentGuideId;
    // Zero stands for no circle. The exchange clears the id, so a later step without a circle does
    // not hide this one again.
    if (CurrentGuideCircleId != 0) HideEntity(std::exchange(CurrentGuideCircleId, 0));
    StopSaying();
}

// Runs once as a step begins: from InitGuideBattleInfo for the first, from GuideBattlingUpdate for
// the rest. What it creates here is what CheckCurrentGuideFinished then waits for.
void LevelControl::SetCurrentGuideProgress() {
    switch (currentGuideId) {
        case kRecruit:
            for (float x : {0.f, 0.5f}) CreateFreeUnit({x, -7});
            CreateGuideTipCircle({0.25f, -7});
            return Say(
                "Please <color=#0d8b00>control the joystick</color> and move near the "
                "<color=#0d8b00>FreeUnits</color> to <color=#0d8b00>recruit</color> them to your team!",
                kHigh);
        case kRecruitMore:
            for (float x : {0.f, 0.5f, -0.5f}) CreateFreeUnit({x, -4});
            CreateGuideTipCircle({0, -4});
            return Say("Let's recruit some more!", kHigh);
        case kFirstFight:
            CreateEnemySide({0, -1}, *battleBaseDataList.at(1), 5);
            return Say("Enemy spotted! Auto-Attack will be activated when you tap up.", kLow);
        case kClaimTheFallen: return Say("You can claim all units when you defeat the enermy.", kHigh);
        case kWatchTheDuel: return ShowDuel();
        case kUseArmySkill:
            if (uIBattlingForm) uIBattlingForm->GuideShowArmsSkill();
            return Say("Tap <color=#0d8b00>General Skill</color>, Moving to location quickly!", kMiddle);
        case kCloseIn:
            CreateGuideTipCircle(kAmbushPoint);
            return Say("Quickly move to the low-health enemy and attack them!", kMiddle);
        case kUseHeroSkill:
            // FinishGuide ends this pause with Resume(1) and sets the flag that lets the step
            // pass.
            Pause();
            if (uIBattlingForm) uIBattlingForm->GuideShowHeroSkill();
            return Say(
                "<color=#0d8b00>Rage will accumulat</color> during the battle. "
                "<color=#0d8b00>Using skill to snipe the kill</color> when rage is full",
                kMiddle);
        case kPursue: return Say("Maintain pursuit, keep killing!", kMiddle);
        case kLastFight:
            // Both armies are created before the words, as kLastFight ends when participants 4 and
            // 5 are missing from dicSides.
            CreateEnemySide({6, 7.5f}, *battleBaseDataList.at(4), 25);
            CreateEnemySide({-5, -5}, *battleBaseDataList.at(5), 25);
            return Say("Deadly foe will appear soon,defeat them and lead to the victory!", kMiddle);
        case kVictory:
            Pause();
            ChangeBattleState(BattleState::Settlement);
            dataPlayer->FinishGuide(GuideStep::GuideBattle);
            return;
        default: return;
    }
}

// The armies stand at (-2, 7.5) and (2, 7.5), either side of the point the camera visits. They
// outlast this step: kPursue is over once both have fallen.
void LevelControl::ShowDuel() {
    CreateEnemySide(kDuelPoint - Vector2{2, 0}, *battleBaseDataList.at(2), 8);
    CreateEnemySide(kDuelPoint + Vector2{2, 0}, *battleBaseDataList.at(3), 12);
    const auto onArrival = [this] { Say("There are two mighty force fighting each others!", kLow); };
    // The step waits for this flag, so the player gets the next task after the camera has left the
    // duel. Both callbacks hold a bare `this`, so the level control must outlive the camera move.
    const auto onLeaving = [this] {
        StopSaying();
        GuideIdCanBeFinishedDic.Set(kWatchTheDuel, true);
    };
    cameraControl->DoGuideCameraMove(kDuelPoint, kDuelWatchSeconds, onArrival, onLeaving);
}

// A flag stays set. One reported before its step begins lets that step end as soon as its second
// is up.
void LevelControl::FinishGuide(int guideId) {
    if (GuideIdCanBeFinishedDic.IsEmpty()) return;
    GuideIdCanBeFinishedDic.Set(guideId, true);
    Resume(1);
}

// Without the tips form the words are dropped, but the steps go on, since none of the checks
// depends on it.
void LevelControl::Say(const char* text, float height) {
    if (uIGuideTipsForm) uIGuideTipsForm->ShowDialogue(text, {0, height});
}

void LevelControl::StopSaying() {
    if (uIGuideTipsForm) uIGuideTipsForm->HideDialogue();
}

}  // namespace Orvane
