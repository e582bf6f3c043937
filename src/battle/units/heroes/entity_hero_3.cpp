/*
 * Turns the beats of two wound-up skills into a sweep and a bouncing arrow. The sweep hurts and
 * moves the enemies itself, and its entity is a picture that deals no damage. The arrow carries
 * its damage in its payload and decides in SkillHit whether to fly on.
 */
#include "battle/units/heroes/entity_hero_3.h"

#include "data/tables/hero_views.h"

namespace Orvane {
namespace {

constexpr int kGaleShot = 3001, kRicochet = 3003;
constexpr float kSweepSeconds = 0.5f;

}  // namespace

void EntityHero3::Skill1Attack() {
    const SkillData& skill = SkillRow(kGaleShot);
    const Vector3 aim = AimRotation();
    const SkillRectangle area(Position(), aim, skill.EffectSubValue.at(0), skill.EffectSubValue.at(1));
    const DamageContext hit = SkillDamage(DamageRateOf(skill));
    for (const Ref<EntityUnitLogicBase>& enemy : EnemiesInside(area)) {
        if (enemy) enemy->ReceiveDamage(hit);
        // The picture's tween also takes kSweepSeconds, so it keeps pace with the enemies it seems
        // to carry.
        if (enemy) enemy->ForceMove(area.NearestOnFarEdge(enemy->Position()), kSweepSeconds);
    }
    levelControl->CreateSkillEntity(EnumEntity::hero_3_skill_1, LogicType::Of<EntitySkill303001>(),
                                    EntityDataSkill303001::Create(*levelControl, SideId(), area.MiddleOfFarEdge(),
                                                                  Position(), aim, {skill.HitSfx}));
    PlaySoundHere(skill.AttackSfx);
}

void EntityHero3::Skill3Attack() {
    const SkillData& skill = SkillRow(kRicochet);
    // The beat comes some time after the wind-up, so the target is brought up to date first; with
    // none, no arrow flies.
    UpdateTargetEntity();
    if (!TryGetTargetEntity()) return;
    levelControl->CreateSkillEntity(
        EnumEntity::hero_3_skill_3, LogicType::Of<EntitySkill303003>(),
        EntityDataSkill303003::Create(*levelControl, SideId(), targetEntityId, SkillDamage(DamageRateOf(skill)),
                                      {skill.HitSfx}, Stats().ProjectileSpeed, skill, Position()));
    PlaySoundHere(skill.AttackSfx);
}

void EntitySkill303001::Begin() {
    SkillEntity::Begin();
    skillSkeleton->Play("attack", true);
    Tween::Move(this, Object(), Data().TargetPos, kSweepSeconds).OnComplete([this] { HideSelf(); });
}

void EntitySkill303003::Begin() {
    SkillEntity::Begin();
    skillSkeleton->Play("attack", true);
}

void EntitySkill303003::SkillHit(EntityUnitLogicBase& target) {
    EntityDataSkill303003& arrow = Data();
    PlayHitSound();
    target.ReceiveDamage(arrow.damageContext);
    // Tested before the bounce, so a LastRicochetNum of 0 makes the first hit the last.
    if (arrow.LastRicochetNum <= 0) return HideSelf();
    arrow.RicochetHit();
    candidates_.FindEnemiesInRange(*levelControl, arrow.side, Position(), arrow.RicochetArea);
    if (candidates_.IsEmpty()) return HideSelf();
    // The same entity flies on to its new target; no second arrow is created.
    arrow.SetNewTarget(candidates_.PickAtRandom().Id());
}

}  // namespace Orvane
