// How a robot steers its army: it stands still while it is engaged, which lets its units fight, and otherwise follows
// the sum of what pulls and pushes it.
#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/control/side.h"
#include "battle/units/objects/entity_free_unit.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "core/ui/ui_utility.h"
#include "platform/base/random.h"
#include "platform/framework/fsm.h"

namespace Orvane {
namespace {

// How long the input that includes the border push stays in force before a new one is worked out.
constexpr float kHoldCourseSeconds = 1;

struct AIStopState;

struct AIMoveState final : FsmState<Side> {
    void OnUpdate(Fsm<Side>& fsm, float elapseSeconds, float) override {
        Side& side = fsm.Owner();
        if (side.levelControl.pause) return;
        // While the course is held, dicSideInput keeps its last value. From 1 second, with 0.4
        // elapsing each time, 0.6 and 0.2 remain, then -0.2 clears the flag, and the update after
        // that computes again.
        if (side.StopDecision)
            side.StopDecision = (side.stopDecisionLastTime -= elapseSeconds) > 0;
        else
            side.CalculateInputVector2();
        // Read after the input is computed, so that AIStopState's OnEnter wipes what was just
        // written. The exchange uses the request up, so one request causes one change.
        if (std::exchange(side.stateToggles.Move2Stop, false)) fsm.ChangeState<AIStopState>();
    }
};

struct AIStopState final : FsmState<Side> {
    void OnEnter(Fsm<Side>& fsm) override { fsm.Owner().StopInput(); }

    // The pause is tested first, so the exchange does not run during it and the request waits
    // until the pause ends.
    void OnUpdate(Fsm<Side>& fsm, float, float) override {
        Side& side = fsm.Owner();
        if (!side.levelControl.pause && std::exchange(side.stateToggles.Stop2Move, false))
            fsm.ChangeState<AIMoveState>();
    }
};

// The nearer a thing is, the more it counts.
float Strength(float weight, float distance) { return weight * 10 / std::max(distance, 0.001f); }

// A negative weight pushes.
Vector2 Pull(Vector2 from, Vector2 to, float weight) {
    // With weight 2, a thing 5 away gives a length of 2 * 10 / 5 = 4, and one 10 away a length of
    // 2.
    return (to - from).Normalized() * Strength(weight, Distance(from, to));
}

// Towards the weaker armies and away from the stronger; in the open field, towards all that differ.
Vector2 PullOfArmies(const Side& side, Vector2 position, bool openField) {
    const float weight = Balance::Number("robot_a_enemy"), health = side.HealthRate();
    Vector2 sum;
    for (const auto& [id, other] : side.levelControl.dicSides) {
        const EntityUnitLogicBase* hero = id == side.SideId ? nullptr : other->MainHero();
        if (!hero) continue;
        // At 0.8 against 0.5 the lead is 0.3 and draws this side closer. At 0.5 against 0.8 it is
        // -0.3 and drives it off, unless the open field drops the sign.
        const float lead = health - other->HealthRate();
        sum += Pull(position, hero->Position(), weight * (openField ? std::abs(lead) : lead));
    }
    return sum;
}

// It keeps to one pile until that is gone.
Vector2 PullOfFreeUnits(Side& side, Vector2 position) {
    const auto& piles = side.levelControl.dicFreeUnits;
    if (piles.IsEmpty()) return {};
    // The chosen id is kept on the side between updates. Testing it here also guarantees that the
    // lookup at the end finds its key, and the early return for an empty map keeps begin() valid
    // for the draw.
    if (!piles.Contains(side.mapTargetFreeUnit)) {
        auto pile = piles.begin();
        for (int skip = Random::Range(0, piles.Size()); skip > 0; --skip) ++pile;
        side.mapTargetFreeUnit = pile->first;
    }
    return Pull(position, piles.At(side.mapTargetFreeUnit)->Position(), Balance::Number("robot_a_freetroop"));
}

Vector2 PullOfMonsters(const Side& side, Vector2 position) {
    const float weight = Balance::Number("robot_a_monster"), health = side.HealthRate();
    Vector2 sum;
    for (const auto& [id, monster] : side.levelControl.dicMonsters)
        sum += Pull(position, monster->Position(), weight * (health - monster->GetCurrentHealthRate()));
    return sum;
}

Vector2 PullOfPoison(Side& side, Vector2 position, Vector2 border) {
    // Distance to the nearest edge of the free ground: a border of {10, 8} and a position of {7,
    // -3} give min(3, 5) = 3. Outside it is negative, which Strength raises to its least distance,
    // so the push is then strongest.
    const float margin = std::min(border.x - std::abs(position.x), border.y - std::abs(position.y));
    if (margin >= Balance::Number("robot_a_poison_active") * side.GetSideRadius()) return {};
    side.StopDecision = true;
    side.stopDecisionLastTime = kHoldCourseSeconds;
    // The direction is away from the origin, so the weight has to be negative to drive the army
    // inwards.
    return position.Normalized() * Strength(Balance::Number("robot_a_poison"), margin);
}

}  // namespace

// Does nothing when a machine exists already. The machine is named after the side's id and starts
// out moving.
void Side::CreateFsm() {
    if (fsm) return;
    fsm = GameEntry::Fsm().CreateFsm(std::to_string(SideId), *this,
                                     {ReferencePool::Acquire<AIMoveState>(), ReferencePool::Acquire<AIStopState>()});
    fsm->Start<AIMoveState>();
}

void Side::DestroyFsm() { GameEntry::Fsm().DestroyFsm(fsm); }

void Side::CalculateInputVector2() { levelControl.dicSideInput[SideId] = levelControl.CalculateSideTargetV2(SideId); }

void Side::StopInput() { levelControl.dicSideInput[SideId] = {}; }

Vector2 LevelControl::CalculateSideTargetV2(int sideId) {
    Side* side = FindSide(sideId);
    const EntityUnitLogicBase* hero = side ? side->MainHero() : nullptr;
    if (!hero) return {};
    if (hero->tempTargetV2) UIUtility::DestroyImmediateContent(*hero->tempTargetV2);

    const Vector2 position = hero->Position();
    const bool openField = !IsTutorial() && levelManager->GetCurrentdrugRate() > Balance::Number("robot_no_poison");
    Vector2 sum = PullOfArmies(*side, position, openField);
    // In the tutorial openField is false, so there the armies' signed pulls are the whole answer.
    // Leaving here also means that PullOfPoison cannot make the side hold its course.
    if (IsTutorial() || openField) return sum;
    sum += PullOfFreeUnits(*side, position);
    sum += PullOfMonsters(*side, position);
    return sum + PullOfPoison(*side, position, levelManager->GetDrugCloudPos());
}

// Only raises a request; the running state makes the change in its own update.
void LevelControl::AIUpdate(Side& side) {
    if (!side.IsRobotArmy() || side.MainCampId == kNoId) return;
    (side.IsInbattling ? side.stateToggles.Move2Stop : side.stateToggles.Stop2Move) = true;
}

}  // namespace Orvane
