#pragma once

#include "battle/units/heroes/skill_targets.h"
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

    // These throw when the table lacks the row or the value.
    static const SkillData& SkillRow(int skillId);
    // Of the skill's first level, whatever the hero's.
    static float DamageRateOf(const SkillData& skill);

    DamageContext SkillDamage(float rate) const;
    // Towards the nearest target, which it chooses anew; without one, the way it faces.
    Vector3 AimRotation();
    // The lists last until the next of these calls.
    const SkillTargets& EnemiesInside(const SkillRectangle& rectangle);
    const SkillTargets& EnemiesInRange(float range);
    void PlaySoundHere(EnumSound sound) const { PlaySoundAt(sound, Position()); }

private:
    void RegisterSkill(const SkillData& skill, void (EntityUnitLogicBase::*action)());

    SkillTargets targets_;
};

}  // namespace Orvane
