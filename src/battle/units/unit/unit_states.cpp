/*
 * Chooses what a unit does next and which animation goes with it. The shared OnUpdate is the gate,
 * and past it each state's Decide reads the unit's toggles, target and ranges, then may change
 * state. Prepare leads to searching, searching to a strike, to recovery or back to prepare, and a
 * strike back to searching. Recovery ends in prepare or in a new strike. Toggles on the unit act
 * as one-shot messages, cleared when they are read, while the isPlayed flags keep an animation
 * from restarting at each update.
 */
#include "battle/units/unit/unit_states.h"

#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {

void UnitState::OnUpdate(UnitFsm& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    EntityUnitLogicBase& owner = fsm.Owner();
    if (!owner.IsPause() && owner.abnormalStates.IsFree() && owner.HasArrived()) Decide(fsm, owner);
}

bool UnitState::ObeyRecall(UnitFsm& fsm) {
    // The exchange clears the request as it reads it, so one recall causes one change of state.
    // After true the state has already been changed, so the caller must return without deciding
    // anything more.
    if (!std::exchange(fsm.Owner().stateToggles.AllState2Prepare, false)) return false;
    fsm.ChangeState<UnitPrepareState>();
    return true;
}

void UnitPrepareState::OnEnter(UnitFsm& fsm) {
    fsm.Owner().atkEventCount = 0;
    fsm.Owner().SetAttachedPrePos(false);
    isPlayedIdle = isPlayedMove = false;
}

void UnitPrepareState::Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (owner.stateToggles.Prepare2SearchEnemy && owner.HasTarget()) return fsm.ChangeState<UnitSearchEnemyState>();
    const bool steered = !owner.SteeringInput().IsZero();
    // Each animation plays only when the steering changes. When steering stops, steered is false
    // and isPlayedIdle still false, so idle plays once; the flags then swap and later updates play
    // nothing.
    if (steered && !isPlayedMove) owner.PlayMove();
    if (!steered && !isPlayedIdle) owner.PlayIdle();
    isPlayedMove = steered;
    isPlayedIdle = !steered;
}

void UnitPrepareState::OnLeave(UnitFsm& fsm, bool /*isShutdown*/) { fsm.Owner().SetAttachedPrePos(true); }

void UnitSearchEnemyState::OnEnter(UnitFsm& fsm) {
    fsm.Owner().atkEventCount = 0;
    fsm.Owner().AttachedSearchEnemyPos = false;
    isPlayed = false;
}

void UnitSearchEnemyState::Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (ObeyRecall(fsm)) return;
    owner.UpdateTargetEntity();
    const EntityUnitLogicBase* target = owner.TryGetTargetEntity();
    // The pursuit range wins over reach: a unit that has gone too far turns back even with an
    // enemy in front of it. The null test also guards the dereference that follows.
    if (owner.IsOutPursuitRange() || !target) return fsm.ChangeState<UnitRecoveryState>();
    if (owner.CanReach(*target)) return fsm.ChangeState<UnitStrikeState>();
    if (!owner.HasTarget()) return fsm.ChangeState<UnitPrepareState>();
    if (!std::exchange(isPlayed, true)) owner.PlayMove();
}

void UnitStrikeState::OnEnter(UnitFsm& fsm) {
    // A toggle left over from an earlier strike would end this one on its first decision.
    fsm.Owner().stateToggles.Strike2SearchEnemy = false;
    isPlayed = false;
}

void UnitStrikeState::Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    // The recall is tested first, so it can break off a strike that is still running; otherwise
    // nothing is decided until inStrike is false.
    if (ObeyRecall(fsm) || owner.inStrike) return;
    if (!std::exchange(isPlayed, true)) owner.PlayStrike();
    if (std::exchange(owner.stateToggles.Strike2SearchEnemy, false)) fsm.ChangeState<UnitSearchEnemyState>();
}

void UnitRecoveryState::OnEnter(UnitFsm& fsm) {
    fsm.Owner().atkEventCount = 0;
    fsm.Owner().SetAttachedPrePos(false);
    isPlayed = false;
}

void UnitRecoveryState::Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) {
    if (ObeyRecall(fsm)) return;
    if (!std::exchange(isPlayed, true)) owner.PlayMove();
    // Tested before any enemy is looked for, so a unit that is back in range prepares even if it
    // could strike.
    if (owner.IsInStopRecoveryRange()) return fsm.ChangeState<UnitPrepareState>();
    owner.UpdateTargetEntity();
    const EntityUnitLogicBase* target = owner.TryGetTargetEntity();
    if (target && owner.CanReach(*target)) fsm.ChangeState<UnitStrikeState>();
}

void UnitRecoveryState::OnLeave(UnitFsm& fsm, bool /*isShutdown*/) { fsm.Owner().SetAttachedPrePos(true); }

}  // namespace Orvane
