// A unit's life: its show, its frame and its hide.
#include "battle/units/unit/entity_unit_logic_base.h"

#include "battle/control/balance.h"
#include "battle/control/buff.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/unit_states.h"
#include "platform/base/format.h"
#include "platform/engine/trigger.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {

// Takes a unit from its show through its frames to its hide. Begin resets the fields, derives the
// stats, dresses the unit and only then starts its state machine, and each of these steps uses
// what the earlier ones set. Advance first counts down what holds the unit, then moves it, then
// runs skills, attack interval and poison, while stateToggles carry its requests to the state
// machine. Since the unit can end halfway through a frame, Available is asked again before its
// side is used further.
EntityUnitLogicBase::EntityUnitLogicBase() : BattleEntity("enemy") {}

EntityUnitLogicBase::~EntityUnitLogicBase() = default;

void EntityUnitLogicBase::OnInit(const Parcel& userData) {
    BattleEntity::OnInit(userData);
    FindParts();
}

void EntityUnitLogicBase::Begin() {
    ResetState();
    // Needs the side that ResetState has just looked up, and must come before the health is set,
    // so that a buff on MaxHealthBase counts from the start.
    UpdateBuffEffects();
    Object().SetLayer(Scene::LayerNamed(Format("Side{0}", sideId_)));
    maxHealth = health = Stats().MaxHealthBase;
    if (Data().IsMonster && Data().IsBoss)
        levelControl->AddOffScreenTips(Id(), Position(), PositionType::Boss, static_cast<int>(maxHealth));
    DressUp();

    AnimationState& animations = unitSkeleton->State();
    animations.onEvent.Add(this,
                           [this](const TrackEntry& track, const SkeletonEvent& event) { OnUnitEvent(track, event); });
    animations.onComplete.Add(this, [this](const TrackEntry& track) { OnUnitAnimationComplete(track); });
    // Comes after DressUp, whose clearing of the animation tracks would wipe out anything the
    // first state had begun to play.
    StartFsm();
}

void EntityUnitLogicBase::ResetState() {
    // The kept copy starts from the scene object; from here on MoveTo changes both together.
    position_ = Object().Position();
    sideId_ = Data().side;
    side_ = levelControl->FindSide(sideId_);
    camp_ = nullptr;
    belongToHeroId = Data().BelongToHeroId;
    // Without a number GetPreparePos gives the unit's own position, so it does not run to a slot
    // before it has one.
    unitNumber = targetEntityId = kNoId;
    ignoreBodyDistance = Object().Require<CircleTrigger>().radius;
    stateToggles = {};
    abnormalStates = {};
    AttachedSearchEnemyPos = AttachedPrePos = isMove = isInDrug = inStrike = false;
    drugDamageInteval = 0;
    heading_ = {0, 1};
    // Drops the skills of an earlier show along with their progress, so that they are not gathered
    // twice.
    for (std::vector<Executor>* executors : {&atkExecutor, &beHitExecutor, &timeExecutor, &rageExecutor})
        executors->clear();
}

void EntityUnitLogicBase::StartFsm() {
    fsm = GameEntry::Fsm().CreateFsm(
        Name(), *this,
        {ReferencePool::Acquire<UnitPrepareState>(), ReferencePool::Acquire<UnitSearchEnemyState>(),
         ReferencePool::Acquire<UnitStrikeState>(), ReferencePool::Acquire<UnitRecoveryState>()});
    fsm->Start<UnitPrepareState>();
}

void EntityUnitLogicBase::OnHide(bool isShutdown, const Parcel& userData) {
    // The state machine works on this unit, so it goes before the base class puts the unit away.
    GameEntry::Fsm().DestroyFsm(fsm);
    BattleEntity::OnHide(isShutdown, userData);
}

void EntityUnitLogicBase::SetClockRate(float rate) {
    unitSkeleton->timeScale = rate;
    effects.SetTimeScale(rate);
}

void EntityUnitLogicBase::JoinCamp(Camp& camp) { camp_ = &camp; }

// A monster's side needs neither camp nor main hero. For the others, losing the main hero makes
// this false again, and Advance then stops early.
bool EntityUnitLogicBase::HasArrived() const { return side_ && (side_->IsMonster || (camp_ && side_->MainHero())); }

Vector2 EntityUnitLogicBase::SteeringInput() const { return levelControl->dicSideInput.ValueOr(sideId_); }

void EntityUnitLogicBase::MoveTo(Vector2 position) {
    // A unit that stays put must not make its side's victims be worked out again.
    if (position == position_) return;
    Object().SetPosition(position_ = position);
    if (side_) side_->victims.Invalidate();
}

// A skill or the poison can be the end of this unit, and of its whole side, halfway through.
void EntityUnitLogicBase::Advance(float seconds) {
    unitSkeleton->sortingOrder = SortingOrderAt(Position());
    if (!HasArrived()) return;
    // Noted before the countdown, so that a release is seen in the same frame: with 0.01 seconds
    // of stun left and a frame of 0.02, the unit is freed, moves and gets its walk back at once.
    const bool wasHeld = !abnormalStates.CanMove();
    CheckAbnormalStateTime(seconds);
    isMove = false;
    if (abnormalStates.CanMove()) Move(seconds);
    if (wasHeld && isMove) ResumeWalk();
    CheckTimeExecutor(seconds);
    // A timed skill may have ended the unit, and side_ is used without a test below.
    if (!Available()) return;
    UpdateAttackInterval(seconds);

    if (Data().IsHero) {
        // Only the main hero of a robot army moves that army's marker.
        if (side_->IsRobotArmy() && side_->MainCampId == belongToHeroId)
            levelControl->UpdateOffScreenTips(sideId_, Position(), PositionType::Player);
        if (side_->IsInbattling && !levelControl->IsTutorial()) CheckRageExecutor();
    }
    UpdatePoison(seconds);
    if (!Available()) return;
    for (const std::unique_ptr<Buff>& buff : side_->SideBuffs) effects.PreferenceLast(buff->buffEffectType, isMove);
}

// What holds a unit makes it stand, and its state, which has not changed, will not ask for the walk again.
void EntityUnitLogicBase::ResumeWalk() {
    const TrackEntry* playing = unitSkeleton->State().Current();
    if (playing && playing->Name() == "idle") PlayMove();
}

void EntityUnitLogicBase::UpdateAttackInterval(float seconds) {
    if (!inStrike || (strikeDuration -= seconds) > 0) return;
    inStrike = false;
    stateToggles.Strike2SearchEnemy = true;
    // Filled again for the next attack. Whatever the frame ran over is dropped, so an interval is
    // never shortened by a slow frame before it.
    strikeDuration = Stats().AttackInterval;
}

void EntityUnitLogicBase::UpdatePoison(float seconds) {
    isInDrug = levelControl->CheckIsInDrug(Position());
    // Leaving the poison sets the time back to zero, so short visits do not add up.
    drugDamageInteval = isInDrug ? drugDamageInteval + seconds : 0;
    if (!isInDrug) return;
    const float interval = Balance::Seconds("battle_shrink_interval");
    if (drugDamageInteval < interval) return;
    // The rest is kept to hold the beat: with an interval of 1 and 1.02 gathered, 0.02 goes on to
    // the next hit. One frame deals one hit at most.
    drugDamageInteval -= interval;
    DamageContext poison;
    poison.AddTag(DamageTag::ByDrug);
    poison.SourceSide = kNoId;
    ReceiveDamage(poison);
}

}  // namespace Orvane
