// A unit's attacks, and the skills that fire by themselves.
#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "data/tables/progress_views.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {

void EntityUnitLogicBase::PlayIdle() { unitSkeleton->Play("idle", true); }

void EntityUnitLogicBase::PlayMove() { unitSkeleton->Play("move", true); }

// Starts the swing but deals no damage. That waits for the animation's own "attack" event, which
// reaches OnUnitEvent and from there AttackOnBeat.
void EntityUnitLogicBase::PlayStrike() {
    inStrike = true;
    strikeDuration = Stats().AttackInterval;
    unitSkeleton->Play("attack");
}

void EntityUnitLogicBase::OnUnitEvent(const TrackEntry& track, const SkeletonEvent& event) {
    // The same skeleton also plays idle and move, so both the track and the event must match.
    if (track.Name() != "attack" || event.name != "attack") return;
    AttackOnBeat();
    PlaySoundAt(Stats().FireSoundId, Data().Position.XY());
}

void EntityUnitLogicBase::AttackOnBeat() {
    // Counted before use, so the first shot is number 1, which is what LaunchPoint expects.
    ++atkEventCount;
    AddAttackCount();
    // Asked after the count, because a skill fired from AddAttackCount may leave this unit unable
    // to strike.
    if (!Available()) return;
    // An id of 0 means that the unit has no projectile and hits its target directly.
    if (Stats().BallisticEntityId != 0)
        CreateBallisticEntity(atkEventCount);
    else
        StrikeTargetEntity();
}

DamageContext EntityUnitLogicBase::NormalHit() const {
    DamageContext hit;
    hit.SetSourceInfo(Stats(), Stats().NormalAttackRate, sideId_);
    hit.AddEffect(EnumPreferenceEffect::Normal_hit);
    return hit;
}

void EntityUnitLogicBase::StrikeTargetEntity() {
    // The target is looked up on the beat and not when the swing began, so one that has gone by
    // then is simply not hit.
    if (EntityUnitLogicBase* target = TryGetTargetEntity()) target->ReceiveDamage(NormalHit());
}

void EntityUnitLogicBase::CreateBallisticEntity(int atkCountNum) {
    if (!TryGetTargetEntity()) return;
    const BattlingUnit& stats = Stats();
    levelControl->CreateBallisticEntity(sideId_, targetEntityId, stats.BallisticEntityId, NormalHit(),
                                        {stats.HitSoundID}, stats.ProjectileSpeed, stats.ExplodeOnHit,
                                        stats.ExplodeArea, LaunchPoint(atkCountNum));
}

Vector2 EntityUnitLogicBase::LaunchPoint(int shotNumber) const {
    if (unitSkeletonAtkSlots.empty()) return Position();
    // Takes the slots in turn: with two of them, shots 1, 2 and 3 leave from slots 0, 1 and 0. The
    // max keeps a shot number of 0 from becoming a negative index.
    return unitSkeleton->SlotWorldPosition(
        unitSkeletonAtkSlots[std::max(shotNumber - 1, 0) % unitSkeletonAtkSlots.size()]);
}

// A robot's hero gathers its rage here. The player's is kept by the HUD, whose button fires the skill.
void EntityUnitLogicBase::AddAttackCount() {
    // A unit without a side skips the rage but still counts the attack below.
    if (Data().IsHero && side_) {
        const float rage = Balance::Number("battle_attack_rage");
        if (side_->IsAI) {
            // Adds without firing; CheckRageExecutor fires what is full. A rage of 10 with a
            // multiple of 1.5 and a speed rate of 1.2 adds 18.
            for (Executor& executor : rageExecutor)
                executor.progress += rage * levelControl->currentDivisionData->RageMultiple * Stats().RageSpeedRate;
        } else {
            levelControl->RefreshHeroUIInfo(belongToHeroId, GetCurrentHealthRate(), rage, 0);
        }
    }
    // One attack counts as 1, and false lets the skill fire even while an abnormal state holds the
    // unit.
    Gather(atkExecutor, 1, false);
}

void EntityUnitLogicBase::AddBeHitCount() { Gather(beHitExecutor, 1, false); }

void EntityUnitLogicBase::CheckTimeExecutor(float seconds) { Gather(timeExecutor, seconds, true); }

// A hero's own id is that of its camp.
void EntityUnitLogicBase::CheckRageExecutor() {
    const int campId = belongToHeroId;
    // An amount of 0 adds nothing and merely fires what is already full. The camp's tally is
    // touched when at least one skill went off.
    if (const int fired = Gather(rageExecutor, 0, true)) levelControl->rageSkillsFired[campId] += fired;
}

// Adds the amount to each executor, fires those that are full and returns how many fired. One that
// is full but held back keeps its progress and fires in a later call. One call fires an executor
// at most once and drops the surplus: a threshold of 5 with 12 gathered gives one skill and then
// 0, not 7. Availability is asked again for each executor, since an earlier skill may have changed
// it.
int EntityUnitLogicBase::Gather(std::vector<Executor>& executors, float amount, bool waitsUntilFree) {
    int fired = 0;
    for (Executor& executor : executors) {
        executor.progress += amount;
        if (executor.progress < executor.threshold || !Available() || (waitsUntilFree && !abnormalStates.IsFree()))
            continue;
        // Emptied first: the skill may provoke a hit that comes back here.
        executor.progress = 0;
        (this->*executor.action)();
        ++fired;
    }
    return fired;
}

}  // namespace Orvane
