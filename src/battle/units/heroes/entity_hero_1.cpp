/*
 * Throws a ring of blades and drops bombs, as separate skill entities that carry their damage in
 * their payload. The hero works out the damage once per use, and from then on they run by
 * themselves: a blade is led by a tween sequence and trigger contacts, a bomb by the events of its
 * animation. Both hide themselves at the end.
 */
#include "battle/units/heroes/entity_hero_1.h"

#include "data/tables/hero_views.h"
#include "platform/engine/trigger.h"

namespace Orvane {
namespace {

constexpr int kBladeRing = 1001, kBombard = 1003;
// The tutorial's blades must finish the fight that teaches them.
constexpr float kTutorialBladeFactor = 10;
constexpr float kBladeReturnDistance = 1;

}  // namespace

void EntityHero1::UseSkill1() {
    const CurrentBattleSkillInfo* entry = Stats().FindSkill(kBladeRing);
    if (!entry || !entry->skillData) return;
    const SkillData& skill = *entry->skillData;
    const bool taught = levelControl->IsTutorial() && SideId() == kPlayerSideId;
    // effectMainValue is a percentage: 150 gives a rate of 1.5, or 15 for the player's side in the
    // tutorial.
    const DamageContext hit = SkillDamage(entry->effectMainValue / 100 * (taught ? kTutorialBladeFactor : 1));
    const int blades = static_cast<int>(skill.EffectSubValue.at(0));
    for (int i = 0; i < blades; ++i) {
        // Spreads the blades evenly over the circle: four fly at 0, 90, 180 and 270 degrees.
        const Vector3 rotation{0, 0, 360.f / static_cast<float>(blades) * static_cast<float>(i)};
        levelControl->CreateSkillEntity(
            EnumEntity::hero_1_skill_1, LogicType::Of<EntitySkill301001>(),
            EntityDataSkill301001::Create(*levelControl, SideId(), skill, hit, {skill.HitSfx}, Position(), rotation));
        PlaySoundHere(skill.AttackSfx);
    }
}

void EntityHero1::UseSkill3() {
    const SkillData& skill = SkillRow(kBombard);
    const int bombs = static_cast<int>(skill.EffectSubValue.at(0));
    const SkillTargets& candidates = EnemiesInRange(skill.EffectSubValue.at(1));
    if (candidates.IsEmpty()) return;
    const DamageContext hit = SkillDamage(DamageRateOf(skill));
    for (int i = 0; i < bombs; ++i) {
        // Picked anew for each bomb, so several may fall on one enemy. The position is taken now,
        // and the bomb does not follow.
        const Vector2 mark = candidates.PickAtRandom().Position();
        levelControl->CreateSkillEntity(
            EnumEntity::hero_1_skill_3, LogicType::Of<EntitySkill301003>(),
            EntityDataSkill301003::Create(*levelControl, SideId(), skill, hit, {skill.HitSfx}, mark));
        PlaySoundHere(skill.AttackSfx);
    }
}

void EntitySkill301001::OnInit(const Parcel& userData) {
    SkillEntity::OnInit(userData);
    boxCollider2D = &Object().Require<BoxTrigger>();
}

void EntitySkill301001::Begin() {
    SkillEntity::Begin();
    const EntityDataSkill301001& blade = Data();
    boxCollider2D->size.y = blade.Width;
    isReturning = false;
    dicEffectUnits.Clear();
    skillSkeleton->Play("attack_01", true);

    const Vector2 direction = Axis().Normalized();
    const auto flyTo = [&](float distance) {
        // Both legs are measured from the payload's HeroPos, so the way back does not depend on
        // where the hero has walked since.
        return Tween::Move(this, Object(), blade.HeroPos + direction * distance, blade.SingleDuration);
    };
    Sequence(this)
        .Append(flyTo(blade.Length - boxCollider2D->size.x / 2))
        .Call([this] { TurnBack(); })
        .Append(flyTo(kBladeReturnDistance))
        .Call([this] { HideSelf(); });
}

void EntitySkill301001::TurnBack() {
    isReturning = true;
    skillSkeleton->Play("attack_02", true);
    PlayHitSound();
}

// Enter and stay both come here, so one touch is reported many times; FirstTouch lets an enemy
// through once per flight, because Begin clears the record.
void EntitySkill301001::OnTriggerStay(Trigger& other) {
    if (!IsRunning() || isReturning) return;
    if (EntityUnitLogicBase* enemy = dicEffectUnits.FirstTouch(*levelControl, Data().side, other))
        enemy->ReceiveDamage(Data().damageContext);
}

void EntitySkill301003::Begin() {
    SkillEntity::Begin();
    skillSkeleton->Play("effect")
        .OnEvent(this, [this](const TrackEntry&, const SkeletonEvent& event) { OnAnimationEvent(event); })
        .OnComplete(this, [this](const TrackEntry&) { HideSelf(); });
}

void EntitySkill301003::OnAnimationEvent(const SkeletonEvent& event) {
    if (event.name != "attack") return;
    PlayHitSound();
    levelControl->ExplodeOnHit(Data().side, Position(), Data().BombArea, Data().damageContext);
}

}  // namespace Orvane
