#pragma once

#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {

// A hero: it stands near its side's centre, goes straight for its own target, and has its skills fire by what their
// rows say. As it stands it is a hero whose skills do nothing in battle.
class EntityHeroBase : public EntityUnitLogicBase {
public:
    Vector2 GetPreparePos() override;
    Vector2 GetSearchEnemyPos() override { return TargetPositionOrOwn(); }

protected:
    void Begin() override;

private:
    void RegisterSkill(const SkillData& skill, void (EntityUnitLogicBase::*action)());
};

}  // namespace Orvane
