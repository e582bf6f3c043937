#pragma once

#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {

// A neutral monster or a boss. It stands where it was born until it is hit, fights the side that hit it last, and goes
// home when that draws it too far away. Its killer gets a buff, and it leaves free soldiers behind.
class EntityMonsterLogicBase final : public EntityUnitLogicBase {
public:
    // kNoId while it is at peace.
    int GetEnemySide() const { return enemySide; }

    Vector2 GetPreparePos() override { return bornPos; }
    Vector2 GetSearchEnemyPos() override { return TargetPositionOrOwn(); }
    void UpdateTargetEntity() override;
    bool HasTarget() override { return enemySide != kNoId; }
    bool IsOutPursuitRange() override;
    void ReceiveDamage(const DamageContext& hit) override;

    Vector2 bornPos;

private:
    void Begin() override;
    void Advance(float seconds) override;
    void UnitDie(int killerSide) override;

    int enemySide = kNoId;
};

}  // namespace Orvane
