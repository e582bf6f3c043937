// Where a unit goes, and whom it goes for.
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "battle/units/unit/unit_states.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {
namespace {

// A unit hurries to its place, so that it keeps up with a marching army.
constexpr float kCatchUpFactor = 2;
// A little slack, because the slot is worked out anew from the side's centre at each question and
// an exact match could fail.
constexpr float kAtHomeDistance = 0.01f;

// Half a turn about the upright axis mirrors the skeleton, so that it looks left.
void Face(SkeletonRenderer& skeleton, bool right) { skeleton.Object().SetLocalRotation({0, right ? 0.f : 180.f, 0}); }

}  // namespace

void EntityUnitLogicBase::Move(float seconds) {
    const bool inFormation = fsm->IsIn<UnitPrepareState>();
    const Vector2 input = SteeringInput();
    // Written in each frame that gets here; a unit that is held skips Move and keeps the last
    // value.
    stateToggles.Prepare2SearchEnemy = input.IsZero();
    if (!input.IsZero()) {
        if (inFormation)
            Steer(input, seconds);
        else
            stateToggles.AllState2Prepare = true;
    }

    if (inFormation) {
        // Reported in every frame at the slot; SetAttachedPrePos ignores the repeats.
        if (FollowSlot(GetPreparePos(), seconds)) SetAttachedPrePos(true);
    } else if (fsm->IsIn<UnitRecoveryState>()) {
        const Vector2 slot = GetPreparePos();
        FollowSlot(slot, seconds);
        // FollowSlot does not touch isMove, so a returning unit sets it here, even in the frame in
        // which it arrives.
        isMove = true;
        FaceTowards(slot.x);
    } else if (fsm->IsIn<UnitSearchEnemyState>()) {
        CloseIn(seconds);
    } else {
        FaceTowards(TargetPositionOrOwn().x);
    }
}

void EntityUnitLogicBase::Steer(Vector2 input, float seconds) {
    // Only the direction of the input counts: (0.3, 0.4) becomes (0.6, 0.8), and at a speed of 5
    // for 0.1 seconds the step is (0.3, 0.4).
    const Vector2 step = input.Normalized() * seconds * side_->SideMoveSpeed;
    isMove = !step.IsZero();
    MoveTo(levelControl->KeepOnMap(Position() + step));
    // Taken from the step and not from the way covered, so a unit held back at the edge of the map
    // still heads outwards.
    heading_ = step;
    Face(*unitSkeleton, step.x > 0);
}

// True when it has got there.
bool EntityUnitLogicBase::FollowSlot(Vector2 slot, float seconds) {
    // MoveTowards stops on the slot and does not pass it, which is what lets the exact comparison
    // below succeed. At a base speed of 3 and 0.02 seconds the step is at most 0.12.
    const Vector2 next = MoveTowards(Position(), slot, kCatchUpFactor * Stats().MoveSpeedBase * seconds);
    MoveTo(next);
    return next == slot;
}

// Always a full step: it overshoots a near goal and comes back.
void EntityUnitLogicBase::CloseIn(float seconds) {
    const Vector2 goal = GetSearchEnemyPos(), position = Position();
    heading_ = (goal - position).Normalized();
    FaceTowards(goal.x);
    // With the goal 0.05 away and a step of 0.3, the unit ends 0.25 beyond it.
    MoveTo(position + heading_ * Stats().MoveSpeedBase * seconds);
    isMove = true;
}

void EntityUnitLogicBase::FaceTowards(float x) {
    const float ownX = Position().x;
    // With no difference in x the unit keeps the side it faces, instead of flipping.
    if (x != ownX) Face(*unitSkeleton, x > ownX);
}

Vector2 EntityUnitLogicBase::GetPreparePos() {
    // Its own position counts as a slot already reached, so the unit stands. The test also comes
    // before the camp and the side's centre are read.
    if (unitNumber == kNoId || !HasArrived()) return Position();
    return *side_->GetSideCenter() + levelControl->CalculateCircleFormation(side_->currentFormationAngle,
                                                                            camp_->CampNumber, side_->Camps.Size(),
                                                                            unitNumber);
}

// A camp's soldiers first fan out over the near half of the enemy's edge, and go for their own targets from there.
Vector2 EntityUnitLogicBase::GetSearchEnemyPos() {
    const SideTarget target = levelControl->dicSideTarget.ValueOr(sideId_);
    if (target.type == SideType::None || !HasArrived()) return Position();

    if (target.type == SideType::Monster) {
        const EntityMonsterLogicBase* monster = levelControl->dicMonsters.ValueOr(target.id);
        if (!monster) return Position();
        // Tested afresh each time, so a unit that is pushed away from a monster fans out again.
        if (monster->EdgeDistanceFrom(Position()) > 0) return FanOut(monster->Position(), monster->ignoreBodyDistance);
        return TargetPositionOrOwn();
    }
    const Side* enemy = levelControl->FindSide(target.id);
    if (!enemy || !enemy->MainHero()) return Position();
    // Against an army the switch is made once: having been inside its radius, the unit keeps to
    // its own target even if that army moves off.
    if (!AttachedSearchEnemyPos) {
        const Vector2 centre = *enemy->GetSideCenter();
        const float radius = enemy->GetSideRadius();
        if (Distance(Position(), centre) > radius) return FanOut(centre, radius);
        AttachedSearchEnemyPos = true;
    }
    return TargetPositionOrOwn();
}

Vector2 EntityUnitLogicBase::FanOut(Vector2 enemyCentre, float enemyRadius) const {
    // The direction runs from the enemy to the own side, which picks the near half: with the own
    // centre at (0, 0) and the enemy at (10, 0) it is (-10, 0).
    return enemyCentre + LevelControl::CalculateSearchEnemyFormation(*side_->GetSideCenter() - enemyCentre,
                                                                     camp_->Units.Size(), unitNumber, enemyRadius);
}

Vector2 EntityUnitLogicBase::TargetPositionOrOwn() const {
    const EntityUnitLogicBase* target = TryGetTargetEntity();
    // Without a target, turning towards this place changes nothing and closing in has no way to
    // go.
    return (target ? target : this)->Position();
}

EntityUnitLogicBase* EntityUnitLogicBase::TryGetTargetEntity() const {
    // The target is kept as an id and looked up at each call, so one that has left allUnits gives
    // null and not a stale pointer.
    return levelControl->allUnits.ValueOr(targetEntityId);
}

void EntityUnitLogicBase::UpdateTargetEntity() {
    const EntityUnitLogicBase* nearest = levelControl->FindNearestTargetEntity(*this);
    targetEntityId = nearest ? nearest->Id() : kNoId;
}

bool EntityUnitLogicBase::HasTarget() { return levelControl->dicSideTarget.ValueOr(sideId_).type != SideType::None; }

bool EntityUnitLogicBase::IsInStopRecoveryRange() { return Distance(Position(), GetPreparePos()) <= kAtHomeDistance; }

void EntityUnitLogicBase::SetAttachedPrePos(bool value) {
    // Only a repeated true is skipped; each false triggers the recovery effect again.
    if (value && AttachedPrePos) return;
    AttachedPrePos = value;
    value ? effects.PreferenceEnd(EnumPreferenceEffect::Recovery)
          : effects.PreferenceTrigger(EnumPreferenceEffect::Recovery);
}

}  // namespace Orvane
