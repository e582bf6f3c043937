/*
 * Gives the rider's two skills their effect on the beat of their animations: UseSkill1 and
 * UseSkill3 only start the wind-up and the sound, and the Attack methods are called later through
 * the base class. The first hits an area at once. The second launches snares that fly by
 * themselves and carry their target's id, not a pointer, since the target may be gone when they
 * land.
 */
#include "battle/units/heroes/entity_hero_2.h"

#include "battle/control/level_control.h"
#include "data/tables/hero_views.h"

namespace Orvane {
namespace {

constexpr int kThunderLance = 2001, kSnareVolley = 2003;
constexpr float kSnareFlightSeconds = 0.5f;

}  // namespace

void EntityHero2::UseSkill1() {
    WindUpSkill1();
    PlaySoundHere(SkillRow(kThunderLance).AttackSfx);
}

void EntityHero2::Skill1Attack() {
    const SkillData& skill = SkillRow(kThunderLance);
    const float stunSeconds = skill.EffectSubValue.at(0);
    const SkillRectangle area(Position(), AimRotation(), skill.EffectSubValue.at(1), skill.EffectSubValue.at(2));
    const DamageContext hit = SkillDamage(DamageRateOf(skill));
    for (const Ref<EntityUnitLogicBase>& enemy : EnemiesInside(area)) {
        if (enemy) enemy->ReceiveDamage(hit);
        // The damage may have removed the enemy, so the reference is tested again before the stun.
        if (enemy) enemy->BeStun(stunSeconds);
    }
    PlaySoundHere(skill.HitSfx);
}

void EntityHero2::UseSkill3() {
    WindUpSkill3(Cast::Freely);
    PlaySoundHere(SkillRow(kSnareVolley).AttackSfx);
}

void EntityHero2::Skill3Attack() {
    const SkillData& skill = SkillRow(kSnareVolley);
    const int snares = static_cast<int>(skill.EffectSubValue.at(0));
    const SkillTargets& candidates = EnemiesInRange(skill.EffectSubValue.at(1));
    if (candidates.IsEmpty()) return;
    const DamageContext hit = SkillDamage(DamageRateOf(skill));
    const Vector3 launchPoint(LaunchPoint(1));
    for (int i = 0; i < snares; ++i) {
        // Targets are drawn separately, so several snares may go for the same enemy.
        const auto snare = EntityDataSkill302003::Create(*levelControl, SideId(), candidates.PickAtRandom().Id(), skill,
                                                         hit, {skill.HitSfx});
        snare->Position = launchPoint;
        levelControl->CreateSkillEntity(EnumEntity::hero_2_skill_3, LogicType::Of<EntitySkill302003>(), snare);
    }
}

void EntitySkill302001::Begin() {
    // OnShow has just cleared the pause, so one that appears in a paused battle takes the pause
    // over here.
    SetPaused(levelControl->pause);
    dicEffectUnits.Clear();
}

void EntitySkill302001::OnTriggerEnter(Trigger& other) {
    if (!IsRunning()) return;
    const Ref<EntityUnitLogicBase> enemy = dicEffectUnits.FirstTouch(*levelControl, Data().side, other);
    if (enemy) enemy->ReceiveDamage(Data().damageContext);
    if (enemy) enemy->BeStun(Data().StunDuration);
}

void EntitySkill302003::Begin() {
    const EntityUnitLogicBase* target = levelControl->allUnits.ValueOr(Data().TargetEntityId);
    // The whole way is fixed here, so a target that walks on does not bend the flight.
    targetV = target ? target->Position() - Position() : Vector2{};
    hasFlownTime = 0;
    if (!target) HideSelf();
}

void EntitySkill302003::Advance(float seconds) {
    // With the target 6 away, a frame of 0.1 seconds covers a fifth of the way, 1.2.
    Object().SetPosition(Position() + targetV * (seconds / kSnareFlightSeconds));
    if ((hasFlownTime += seconds) >= kSnareFlightSeconds) SkillHit();
}

void EntitySkill302003::SkillHit() {
    const EntityDataSkill302003& snare = Data();
    if (const Ref<EntityUnitLogicBase> target = levelControl->allUnits.ValueOr(snare.TargetEntityId)) {
        target->ReceiveDamage(snare.damageContext);
        if (target) target->BeImmobilize(snare.ImmobilizeDuration, EnumPreferenceEffect::Skill_2003);
        PlaySoundAt(snare.ballisticContext.HitSfx, snare.Position.XY());
    }
    HideSelf();
}

}  // namespace Orvane
