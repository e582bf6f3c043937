#pragma once

#include "battle/units/heroes/entity_casting_hero.h"
#include "battle/units/payloads/skill_payloads.h"

namespace Orvane {

// The rider.
class EntityHero2 final : public EntityCastingHero {
public:
    EntityHero2() : EntityCastingHero("skill_02") {}

    // A strike that hurts and stuns the enemies ahead.
    void UseSkill1() override;
    // Snares at enemies picked at random.
    void UseSkill3() override;

private:
    void Skill1Attack() override;
    void Skill3Attack() override;
};

// An area that hurts and stuns each enemy that enters it once. The rider's own strike does without it.
class EntitySkill302001 final : public BattleEntity<EntityDataSkill302001> {
public:
    EntitySkill302001() : BattleEntity("Skill 302001") {}

private:
    void Begin() override;
    void OnTriggerEnter(Trigger& other) override;

    TouchedUnits dicEffectUnits;
};

// A snare: it flies to where its target stood, and then hurts and pins that target wherever it is. Its picture plays
// by itself.
class EntitySkill302003 final : public BattleEntity<EntityDataSkill302003> {
public:
    EntitySkill302003() : BattleEntity("Skill 302003") {}

private:
    void Begin() override;
    void Advance(float seconds) override;
    void SkillHit();

    Vector2 targetV;  // the whole way
    float hasFlownTime = 0;
};

}  // namespace Orvane
