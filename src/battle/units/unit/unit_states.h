#pragma once

#include "platform/framework/fsm.h"

// The four states of a unit. They decide what to do next and what to play; the unit's own frame does the moving.
namespace Orvane {

class EntityUnitLogicBase;

using UnitFsm = Fsm<EntityUnitLogicBase>;

// A state does nothing while its unit is paused, pushed, stunned or chanting.
class UnitState : public FsmState<EntityUnitLogicBase> {
protected:
    virtual void Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) = 0;
    // Steering calls every unit back to its formation. True when it has.
    static bool ObeyRecall(UnitFsm& fsm);

    bool isPlayed = false;

private:
    void OnUpdate(UnitFsm& fsm, float elapseSeconds, float realElapseSeconds) final;
};

// In formation, standing or marching.
class UnitPrepareState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
    void OnLeave(UnitFsm& fsm, bool isShutdown) override;

    bool isPlayedIdle = false, isPlayedMove = false;
};

// Closing in on an enemy.
class UnitSearchEnemyState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

// One attack.
class UnitStrikeState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
};

// On its way back to the formation.
class UnitRecoveryState final : public UnitState {
    void OnEnter(UnitFsm& fsm) override;
    void Decide(UnitFsm& fsm, EntityUnitLogicBase& owner) override;
    void OnLeave(UnitFsm& fsm, bool isShutdown) override;
};

}  // namespace Orvane
