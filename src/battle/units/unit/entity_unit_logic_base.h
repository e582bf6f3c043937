#pragma once

#include <vector>

#include "battle/control/ids.h"
#include "battle/units/battle_entity.h"
#include "battle/units/payloads/payloads.h"
#include "battle/units/unit/effect_slots.h"

namespace Orvane {

class Camp;
class GiveWay;
class Side;
class SkeletonRenderer;
class SpriteRenderer;
class WorldText;
struct SkeletonEvent;
struct TrackEntry;
template <class T>
class Fsm;

// Requests from a unit's frame to its state machine.
struct UnitFsmStateToggles {
    bool Prepare2SearchEnemy = false;  // its side is not being steered
    bool Strike2SearchEnemy = false;   // its attack interval is over
    bool AllState2Prepare = false;     // its side is being steered
};

// What skills do to a unit. The times are seconds left.
struct UnitAbnormalStates {
    // Whether it can make decisions and cast skills.
    bool IsFree() const { return !ForceMove && !Stun && !ChantingSkill; }
    bool CanMove() const { return !ForceMove && !Stun && !Immobilize; }

    bool ForceMove = false, Stun = false, Immobilize = false, ChantingSkill = false;
    float ForceMoveDuration = 0, ForceMoveSpeed = 0;
    Vector2 ForceMoveTargetPos;
    float StunLastTime = 0, ImmobilizeLastTime = 0;
    EnumPreferenceEffect ImmobilizeEffect = EnumPreferenceEffect::None;
};

// A fighting unit: a soldier as it stands, and the base of heroes and monsters. It marches in its side's formation
// while that is steered, and otherwise finds an enemy and strikes on the beat of its attack animation. Once it is
// hidden, which any hit anywhere can bring about, nothing more happens to it.
class EntityUnitLogicBase : public BattleEntity<EntityDataUnit> {
public:
    EntityUnitLogicBase();
    ~EntityUnitLogicBase() override;

    const BattlingUnit& Stats() const { return Data().UnitData; }
    int SideId() const { return sideId_; }
    // Asked for so often that it keeps a copy; only MoveTo may move a unit.
    Vector2 Position() const { return position_; }
    // Where hits land and numbers rise.
    Vector2 HitPoint() const { return beHitPoint->Position(); }
    float EdgeDistanceFrom(Vector2 point) const {
        return std::max(Distance(point, Position()) - ignoreBodyDistance, 0.f);
    }

    // Its place in the army (entity_unit_logic_base.cpp).
    void JoinCamp(Camp& camp);
    void SetUnitNumber(int number) { unitNumber = number; }
    // Until its side, its camp and the side's main hero are all there, it stands still.
    bool HasArrived() const;
    Vector2 SteeringInput() const;
    void MoveTo(Vector2 position);

    // Where it goes and whom it fights (entity_unit_movement.cpp).
    virtual Vector2 GetPreparePos();
    virtual Vector2 GetSearchEnemyPos();
    virtual void UpdateTargetEntity();
    virtual bool HasTarget();
    virtual bool IsOutPursuitRange() { return false; }
    virtual bool IsInStopRecoveryRange();
    // Null when it has none, or that has fallen.
    EntityUnitLogicBase* TryGetTargetEntity() const;
    bool CanReach(const EntityUnitLogicBase& target) const {
        return Stats().AttackRange >= target.EdgeDistanceFrom(Position());
    }
    void SetAttachedPrePos(bool value);

    // Attacks and skills (entity_unit_attack.cpp).
    virtual void PlayIdle();
    virtual void PlayMove();
    virtual void PlayAnticipation() {}
    virtual void PlayStrike();
    virtual void PlayRecovery() { PlayMove(); }
    virtual void UseSkill1() {}
    virtual void UseSkill2() {}
    virtual void UseSkill3() {}

    // What happens to it (entity_unit_health.cpp).
    virtual void ReceiveDamage(const DamageContext& hit);
    void HealSelf(float healthRate);
    const BIorF& GetCurrentHealth() const { return health; }
    float GetCurrentHealthRate() const { return (health / maxHealth).f; }
    void ForceMove(Vector2 targetPos, float moveDuration);
    void BeStun(float duration);
    void BeImmobilize(float duration, EnumPreferenceEffect PEType);
    // Derives its stats anew from its side's buffs.
    void UpdateBuffEffects();

    // What it shows (entity_unit_look.cpp).
    // A main hero's bar shows its whole army, and a monster's itself; any other unit refreshes its main hero's.
    void SetHealthPreference();
    void SetSideCircle(Vector2 offset, float scale);
    void UpdateBuffIcon();
    void ShowGetBuffEffect(int level);
    void BeInSkill202() { effects.PreferenceTrigger(EnumPreferenceEffect::Skill_202); }
    void BeOutSkill202() { effects.PreferenceEnd(EnumPreferenceEffect::Skill_202); }

    UnitFsmStateToggles stateToggles;
    UnitAbnormalStates abnormalStates;
    int unitNumber = kNoId;  // its place in its camp's formation
    int targetEntityId = kNoId;
    int belongToHeroId = kNoId;
    float ignoreBodyDistance = 0;  // its body's radius
    bool inStrike = false;         // an attack interval is running
    bool isInDrug = false;
    bool AttachedSearchEnemyPos = false;  // it has reached the enemy army, and now heads for its own target
    bool AttachedPrePos = false;          // it stands in its place
    int atkEventCount = 0;                // the beats so far of the running attack
    BIorF maxHealth;
    SceneObject* tempTargetV2 = nullptr;  // a place for markers that explain a robot's steering

protected:
    // A skill that fires by itself when enough has been gathered: seconds, rage, hits taken or attacks made.
    struct Executor {
        float threshold = 0;
        void (EntityUnitLogicBase::*action)() = nullptr;
        float progress = 0;
    };

    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void Advance(float seconds) override;
    void OnHide(bool isShutdown, const Parcel& userData) override;
    void SetClockRate(float rate) override;

    virtual void OnUnitEvent(const TrackEntry& track, const SkeletonEvent& event);
    virtual void OnUnitAnimationComplete(const TrackEntry& /*track*/) {}
    virtual void UnitDie(int killerSide);

    // The beat of an ordinary attack, without its sound.
    void AttackOnBeat();
    void AddAttackCount();
    void StrikeTargetEntity();
    void CreateBallisticEntity(int atkCountNum);
    // Where the n-th shot of an animation leaves the unit, counting from 1.
    Vector2 LaunchPoint(int shotNumber) const;
    Vector2 TargetPositionOrOwn() const;

    Ref<Side> side_;
    Ref<Camp> camp_;
    SkeletonRenderer* unitSkeleton = nullptr;
    std::vector<Executor> atkExecutor, beHitExecutor, timeExecutor, rageExecutor;

private:
    void ResetState();
    void StartFsm();
    void ResumeWalk();
    void UpdateAttackInterval(float seconds);
    void UpdatePoison(float seconds);

    void Move(float seconds);
    void Steer(Vector2 input, float seconds);
    bool FollowSlot(Vector2 slot, float seconds);
    void CloseIn(float seconds);
    void FaceTowards(float x);
    Vector2 FanOut(Vector2 enemyCentre, float enemyRadius) const;

    DamageContext NormalHit() const;
    void AddBeHitCount();
    void CheckTimeExecutor(float seconds);
    void CheckRageExecutor();
    // Gives how many of them fired.
    int Gather(std::vector<Executor>& executors, float amount, bool waitsUntilFree);

    void SetHealth(const BIorF& value);
    BIorF ApplyTutorialRules(BIorF damage, int sourceSide) const;
    void ShowNumber(const std::string& text, Color color, float scatter);
    void CheckAbnormalStateTime(float seconds);

    void FindParts();
    void DressUp();
    void DressSkeleton();
    void ShowHealthBar(const BIorF& amount, float share);
    void SetFlash(bool on);

    Vector2 position_;
    int sideId_ = kNoId;
    Pooled<Fsm<EntityUnitLogicBase>> fsm;
    BIorF health;
    bool isMove = false;       // it has moved in this frame
    Vector2 heading_{0, 1};    // the way it last went
    float strikeDuration = 0;  // what is left of the attack interval
    float drugDamageInteval = 0;
    bool isInHit = false;
    float inHitLastTime = 0;
    std::vector<int> unitSkeletonAtkSlots;

    EffectSlots effects;
    SceneObject *beHitPoint = nullptr, *buffIcons = nullptr, *tempCircles = nullptr, *autoRecoveHealthAni = nullptr;
    SceneObject *healthPreference = nullptr, *sideCircle = nullptr;
    WorldText* healthText = nullptr;
    SpriteRenderer *healthFill = nullptr, *sideCircleRenderer = nullptr;
    // What marks out the player's own army: its heroes' marks, and its label before all others.
    SpriteRenderer* ownMark = nullptr;
    GiveWay* healthWay = nullptr;
    int healthRank = 0, ringOrder = 0;
};

}  // namespace Orvane
