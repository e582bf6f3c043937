/*
 * Runs a beam that ticks while it lasts and volleys of missiles that fire beat by beat.
 * Skill1Attack stores the beam's values and sets inSkill1; Advance then counts down the ticks and
 * the duration, and FinishSkill ends the chant. Skill3Attack fills a free Volley and starts a
 * sequence that calls FireMissile, so volleys can overlap. The beam's entity is a picture with its
 * own countdown, while the missiles carry their damage.
 */
#include "battle/units/heroes/entity_hero_4.h"

#include "core/sound/sound_extension.h"
#include "data/tables/hero_views.h"
#include "platform/base/random.h"
#include "platform/engine/engine.h"

namespace Orvane {
namespace {

constexpr int kArcaneBeam = 4001, kStarSwarm = 4003;
constexpr float kSecondsBetweenMissiles = 0.2f;

// True once the time is up. Summed frames round a little short, which must not give the beam one tick more.
bool RunDownInRealTime(float& secondsLeft) {
    constexpr float kRounding = 1e-4f;
    // Takes the frame's time, not the battle seconds that Advance is given, so speedRate does not
    // shorten the beam. With a duration of 2 and an interval of 0.5, frames of 0.1 tick on frames
    // 1, 6, 11 and 16; a duration left a hair above 0 on frame 20 would let in a fifth tick on
    // frame 21.
    return (secondsLeft -= Time::Delta()) <= kRounding;
}

bool IsPartOf(const SideTarget& target, const EntityUnitLogicBase& unit) {
    // The id names a unit for Monster but a side for NormalSide; any other type matches nobody.
    if (target.type == SideType::Monster) return unit.Id() == target.id;
    return target.type == SideType::NormalSide && unit.SideId() == target.id;
}

}  // namespace

void EntityHero4::Begin() {
    inSkill1 = false;
    // Beats that an earlier showing never fired would otherwise keep their volley taken.
    for (Volley& volley : volleys_) volley.beatsLeft = 0;
    EntityCastingHero::Begin();
}

void EntityHero4::Skill1Attack() {
    const SkillData& skill = SkillRow(kArcaneBeam);
    skill1DamageRate = DamageRateOf(skill);
    duration = skill.EffectSubValue.at(0);
    attackInterval = skill.EffectSubValue.at(1);
    length = skill.EffectSubValue.at(2);
    width = skill.EffectSubValue.at(3);
    rotation = AimRotation();
    levelControl->CreateSkillEntity(
        EnumEntity::hero_4_skill_1, LogicType::Of<EntitySkill304001>(),
        EntityDataSkill304001::Create(*levelControl, SideId(), skill, Position(), rotation, {skill.HitSfx}));
    inSkill1 = true;
    // At 0 the first tick falls on the next Advance.
    skill1IntervalCountdown = 0;
    PlaySoundHere(skill.AttackSfx);
}

void EntityHero4::Advance(float seconds) {
    EntityCastingHero::Advance(seconds);
    if (!inSkill1 || !Available()) return;
    if (RunDownInRealTime(skill1IntervalCountdown)) {
        skill1IntervalCountdown = attackInterval;
        Skill1CauseDamage();
    }
    if (RunDownInRealTime(duration)) {
        inSkill1 = false;
        FinishSkill();
    }
}

void EntityHero4::Skill1CauseDamage() {
    DamageContext hit = SkillDamage(skill1DamageRate);
    hit.AddEffect(EnumPreferenceEffect::Skill_4001);
    // The beam starts from where the hero stands now, but keeps the aim it had when it was fired.
    for (const Ref<EntityUnitLogicBase>& enemy : EnemiesInside({Position(), rotation, length, width}))
        if (enemy) enemy->ReceiveDamage(hit);
    SoundExtension::PlaySound(GameEntry::Sound(), SkillRow(kArcaneBeam).HitSfx);
}

void EntityHero4::Skill3Attack() {
    const SkillData& skill = SkillRow(kStarSwarm);
    const int missiles = static_cast<int>(skill.EffectSubValue.at(0));
    const std::size_t index = FreeVolley();
    Volley& volley = volleys_[index];
    ListVolleyTargets(skill.EffectSubValue.at(1), volley.targetIdList);
    if (volley.targetIdList.empty() || missiles <= 0) return;
    // Set after the check above, so a volley without targets stays free.
    volley.beatsLeft = missiles;
    // Keeps the index, as volleys_ may grow and move its elements while beats are still to come.
    Sequence(this)
        .Call([this, index] { FireMissile(volleys_[index]); })
        .Wait(kSecondsBetweenMissiles)
        .SetLoops(missiles);
}

std::size_t EntityHero4::FreeVolley() {
    std::size_t index = 0;
    while (index < volleys_.size() && volleys_[index].beatsLeft > 0) ++index;
    if (index == volleys_.size()) volleys_.emplace_back();
    return index;
}

void EntityHero4::ListVolleyTargets(float range, std::vector<int>& entityIds) {
    const SideTarget target = levelControl->dicSideTarget.ValueOr(SideId());
    entityIds.clear();
    for (const Ref<EntityUnitLogicBase>& enemy : EnemiesInRange(range))
        if (IsPartOf(target, *enemy)) entityIds.push_back(enemy->Id());
}

// A beat that picks someone who has fallen meanwhile is lost.
void EntityHero4::FireMissile(Volley& volley) {
    // Counted even when the beat is lost, so the volley comes free with its last beat.
    --volley.beatsLeft;
    std::vector<int>& ids = volley.targetIdList;
    if (ids.empty()) return;
    const auto picked = ids.begin() + Random::Range(0, static_cast<int>(ids.size()));
    if (!levelControl->allUnits.Contains(*picked)) {
        ids.erase(picked);
        return;
    }
    const SkillData& skill = SkillRow(kStarSwarm);
    levelControl->CreateSkillEntity(
        EnumEntity::hero_4_skill_3, LogicType::Of<EntitySkill304003>(),
        EntityDataSkill304003::Create(*levelControl, SideId(), *picked, SkillDamage(DamageRateOf(skill)), {},
                                      skill.EffectSubValue.at(2), skill, Position()));
    PlaySoundHere(skill.AttackSfx);
}

void EntitySkill304001::Begin() {
    SkillEntity::Begin();
    isCountdownStart = false;
    lastDurationTime = Data().Duration;
    // The countdown waits until the opening animation has played through and the looping one takes
    // over.
    skillSkeleton->Play("effect_01").OnComplete(this, [this](const TrackEntry&) { isCountdownStart = true; });
    skillSkeleton->State().AddAnimation(0, "effect_02", true);
}

void EntitySkill304001::Advance(float /*seconds*/) {
    if (isCountdownStart && RunDownInRealTime(lastDurationTime)) HideSelf();
}

void EntitySkill304003::Begin() {
    SkillEntity::Begin();
    skillSkeleton->Play("animation", true);
}

void EntitySkill304003::SkillHit(EntityUnitLogicBase& target) {
    PlayHitSound();
    // HitPoint is read before the damage, which may remove the target.
    levelControl->CreateEffectEntity(EnumEntity::EffectSkill0403Hit, target.HitPoint());
    target.ReceiveDamage(Data().damageContext);
    HideSelf();
}

}  // namespace Orvane
