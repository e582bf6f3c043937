#pragma once

#include "battle/units/heroes/entity_casting_hero.h"
#include "battle/units/heroes/skill_entity.h"

namespace Orvane {

// The archer. She chants both her skills.
class EntityHero3 final : public EntityCastingHero {
public:
    EntityHero3() : EntityCastingHero("skill_02") {}

    // A gale that hurts the enemies ahead and carries them to the end of its reach.
    void UseSkill1() override { WindUpSkill1(); }
    // A bouncing arrow at her target.
    void UseSkill3() override { WindUpSkill3(Cast::Chanting); }

private:
    void Skill1Attack() override;
    void Skill3Attack() override;
};

// The gale's picture, which travels along with those whom it has swept up.
class EntitySkill303001 final : public SkillEntity<EntityDataSkill303001> {
public:
    EntitySkill303001() : SkillEntity("Skill 303001") {}

private:
    void Begin() override;
};

// The arrow: after each hit, while it has bounces left, it goes on to any enemy nearby, the same one included.
class EntitySkill303003 final : public HomingSkillEntity<EntityDataSkill303003> {
public:
    EntitySkill303003() : HomingSkillEntity("Skill 303003") {}

private:
    void Begin() override;
    Vector2 AimPointOn(const EntityUnitLogicBase& target) const override { return target.Position(); }
    void SkillHit(EntityUnitLogicBase& target) override;

    SkillTargets candidates_;
};

}  // namespace Orvane
