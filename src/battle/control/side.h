#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/control/camp.h"
#include "battle/control/ids.h"
#include "battle/control/victim_finder.h"
#include "platform/framework/reference_pool.h"

namespace Orvane {

class Buff;
class LevelControl;
struct HeroData;
template <class T>
class Fsm;

enum class SideType { None = 0, NormalSide = 1, Monster = 2 };

// What a whole army fights: another side, by its id, or one monster, by its entity id.
struct SideTarget {
    SideType type = SideType::None;
    int id = kNoId;

    bool operator==(const SideTarget&) const = default;
};

// Requests to a robot's state machine. Each stays set until the state that reads it acts on it.
struct SideFsmStateToggles {
    bool Move2Stop = false, Stop2Move = false;
};

// One army: a camp for each of its heroes, moving and fighting as a whole around its main hero. It lasts until its last
// hero falls. The monsters have a side too, without camps.
class Side final : public Referable {
public:
    Side(LevelControl& levelControl, int id, bool isAI, bool isMonster, Color sideColor);
    ~Side();

    bool IsRobotArmy() const { return IsAI && !IsMonster; }
    Camp* FindCamp(int campId) const;
    // Null before it has arrived.
    EntityUnitLogicBase* MainHero() const;
    // Nothing without a main hero.
    std::optional<Vector2> GetSideCenter() const;
    float GetSideRadius() const;
    // By the totals as last computed.
    float HealthRate() const { return (CurrentHealth / CurrentMaxHealth).f; }

    // Camps and soldiers (side.cpp).
    Camp& AddNewCamp(int campId, const HeroData& heroData, int number);
    void AddNewUnit(int campId, EntityUnitLogicBase& unit);
    void RecoverUnit(int campId, EntityUnitLogicBase& unit);
    // To the first other camp whose hero lives.
    void ChangeMainCamp();
    // The main camp first, then those with a hero, then the rest.
    void ResetCampNumber();
    // These two also store what they compute.
    const BIorF& GetAllSideMaxHealth();
    const BIorF& GetAllSideCurrentHealth();
    void AutoHeal();
    // An army is as fast as its slowest hero.
    void UpdateSideMoveSpeed();
    void UpdateSideCircle();
    void UpdateBuff(float deltaTime);
    // The soldiers' rings turn for a while, and rest for a while.
    void UpdateSideFormationStartAngle(float elapseSeconds);

    // Whom to fight, and whether to (side_target.cpp).
    void UpdateSideTarget();
    void CheckSideState();

    // A robot's steering (side_steering.cpp).
    void CreateFsm();
    void DestroyFsm();
    void CalculateInputVector2();
    void StopInput();

    LevelControl& levelControl;
    const int SideId;
    const bool IsAI, IsMonster;
    const Color SideColor;

    OrderedMap<int, std::unique_ptr<Camp>> Camps;
    int MainCampId = kNoId;
    int UnitCount = 0;  // every soldier it has ever gained
    VictimFinder victims;
    float SideMoveSpeed = 0;
    BIorF CurrentMaxHealth{1}, CurrentHealth;
    std::vector<std::unique_ptr<Buff>> SideBuffs;
    float currentFormationAngle = 0;

    bool IsInbattling = false;
    bool shouldEscape = false, hasCheckedEscape = false;
    SideFsmStateToggles stateToggles;
    int mapTargetFreeUnit = kNoId;
    // Near the poison a robot holds its course for a moment, so as not to dither on the edge.
    bool StopDecision = false;
    float stopDecisionLastTime = 0;

private:
    static constexpr float kRingTurnSeconds = 2;

    void RefreshHealthBar() const;
    SideTarget WeakestAttacker(Vector2 centre) const;
    SideTarget NearestEnemy(const EntityUnitLogicBase& mainHero) const;
    float HealthRateOf(SideTarget target) const;
    void DecideOnEscape(SideTarget target);
    bool IsAnyoneInPoison() const;

    Pooled<Fsm<Side>> fsm;
    float rotationDuration = 0, rotationTime = kRingTurnSeconds;
};

}  // namespace Orvane
