#pragma once

#include "battle/units/heroes/entity_hero_base.h"
#include "battle/units/heroes/skill_entity.h"

namespace Orvane {

class BoxTrigger;

// The knight. Both his skills act at once and leave him free.
class EntityHero1 final : public EntityHeroBase {
public:
    // A ring of returning blades.
    void UseSkill1() override;
    // Bombs on enemies picked at random.
    void UseSkill3() override;
};

// A blade: it cuts each enemy that it touches on its way out once, and comes back harmless to where it was thrown.
class EntitySkill301001 final : public SkillEntity<EntityDataSkill301001> {
public:
    EntitySkill301001() : SkillEntity("Skill 301001") {}

private:
    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void OnTriggerEnter(Trigger& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Trigger& other) override;
    void TurnBack();

    BoxTrigger* boxCollider2D = nullptr;
    bool isReturning = false;
    TouchedUnits dicEffectUnits;
};

// A bomb: it stays where it was aimed, and goes off on the beat of its animation.
class EntitySkill301003 final : public SkillEntity<EntityDataSkill301003> {
public:
    EntitySkill301003() : SkillEntity("Skill 301003") {}

private:
    void Begin() override;
    void OnAnimationEvent(const SkeletonEvent& event);
};

}  // namespace Orvane
