#pragma once

#include <vector>

#include "battle/units/heroes/entity_casting_hero.h"
#include "battle/units/heroes/skill_entity.h"

namespace Orvane {

// The mage. Her beam keeps real time whatever the battle's speed, and her volleys go on even through a pause.
class EntityHero4 final : public EntityCastingHero {
public:
    EntityHero4() : EntityCastingHero("skill_03") {}

    // A beam that burns the enemies along it again and again. She chants until it is over.
    void UseSkill1() override { WindUpSkill1(); }
    // Homing missiles, one after another, at whoever her side is fighting.
    void UseSkill3() override { WindUpSkill3(Cast::Freely); }

private:
    // A second one may start while the first is still leaving.
    struct Volley {
        std::vector<int> targetIdList;
        int beatsLeft = 0;  // at 0 the record is free for the next
    };

    void Begin() override;
    void Advance(float seconds) override;
    bool IsChannelling() const override { return inSkill1; }
    void Skill1Attack() override;
    void Skill1CauseDamage();
    void Skill3Attack() override;
    std::size_t FreeVolley();
    void ListVolleyTargets(float range, std::vector<int>& entityIds);
    void FireMissile(Volley& volley);

    bool inSkill1 = false;
    Vector3 rotation;  // the beam's aim
    float duration = 0, attackInterval = 0, length = 0, width = 0, skill1DamageRate = 0;
    float skill1IntervalCountdown = 0;
    std::vector<Volley> volleys_;
};

// The beam's picture: it opens, and then shines for the skill's duration, even if the mage has fallen.
class EntitySkill304001 final : public SkillEntity<EntityDataSkill304001> {
public:
    EntitySkill304001() : SkillEntity("Skill 304001") {}

    // It goes on shimmering.
    void Pause() override { SetPaused(true); }

private:
    void Begin() override;
    void Advance(float seconds) override;

    bool isCountdownStart = false;
    float lastDurationTime = 0;
};

// A missile.
class EntitySkill304003 final : public HomingSkillEntity<EntityDataSkill304003> {
public:
    EntitySkill304003() : HomingSkillEntity("Skill 304003") {}

private:
    void Begin() override;
    Vector2 AimPointOn(const EntityUnitLogicBase& target) const override { return target.HitPoint(); }
    void SkillHit(EntityUnitLogicBase& target) override;
};

}  // namespace Orvane
