/*
 * Drives a neutral monster by one piece of state, enemySide. A hit that it survives sets the side,
 * and the base's behaviour then finds a target through UpdateTargetEntity. Peace returns when that
 * side has no unit left to find or when the monster has strayed too far from bornPos.
 */
#include "battle/units/unit/entity_monster_logic_base.h"

#include "battle/control/level_control.h"

namespace Orvane {

void EntityMonsterLogicBase::Begin() {
    EntityUnitLogicBase::Begin();
    bornPos = Position();
    enemySide = kNoId;
}

void EntityMonsterLogicBase::Advance(float seconds) {
    EntityUnitLogicBase::Advance(seconds);
    // The lookup keeps the marker from being put back once the boss is no longer listed among the
    // monsters.
    if (Data().IsBoss && levelControl->dicMonsters.Contains(Id()))
        levelControl->UpdateOffScreenTips(Id(), Position(), PositionType::Boss);
}

void EntityMonsterLogicBase::UpdateTargetEntity() {
    if (enemySide == kNoId) return;
    const EntityUnitLogicBase* nearest = levelControl->FindNearestSideEntity(*this, enemySide);
    targetEntityId = nearest ? nearest->Id() : kNoId;
    if (!nearest) enemySide = kNoId;
}

bool EntityMonsterLogicBase::IsOutPursuitRange() {
    // The limit itself counts as out: with a range of 5, a distance of 4.9 goes on and 5 turns
    // back.
    if (Distance(Position(), bornPos) < Stats().PursuitRange) return false;
    enemySide = kNoId;
    return true;
}

void EntityMonsterLogicBase::ReceiveDamage(const DamageContext& hit) {
    const int sourceSide = hit.SourceSide;
    EntityUnitLogicBase::ReceiveDamage(hit);
    // Checked after the base has dealt the damage, so a monster that the hit killed takes no new
    // enemy.
    if (Available()) enemySide = sourceSide;
}

void EntityMonsterLogicBase::UnitDie(int killerSide) {
    // A killer that belongs to no side, such as poison, earns no buff; the free soldiers are left
    // behind all the same.
    if (levelControl->FindSide(killerSide)) levelControl->SetBuff(killerSide, Stats().KilledBuff);
    levelControl->CreateRewardFreeUnit(Stats().KilledFreeUnitsNum, Position());
    if (Data().IsBoss) levelControl->RemoveOffScreenTips(Id(), PositionType::Boss);
    // Comes last, as the steps above still read this unit's stats, id and position.
    levelControl->RemoveMonster(Id());
}

}  // namespace Orvane
