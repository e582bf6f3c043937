#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/control/battle_base_data.h"
#include "battle/control/battle_hud.h"
#include "battle/control/side.h"
#include "battle/units/objects/pile_reach.h"
#include "core/participants.h"
#include "core/row_id.h"
#include "core/tables/resource_ids.h"
#include "platform/framework/actor.h"

namespace Orvane {

class CameraControl;
class DataDivision;
class DataNeuts;
class DataPlayer;
class EntityFreeUnit;
class EntityLoader;
class EntityMonsterLogicBase;
class LevelManager;
struct BallisticContext;
struct DamageContext;
struct DivisionData;
struct MapData;

// From one unit to another.
struct Bearing {
    Vector2 direction;
    float distance = 0;  // to the other's edge
};

// The controller of the level scene, which the menu and every battle share. It keeps the battle's state, sets each
// battle up, runs it, ends it, and puts everything on the map and takes it off again.
//
// An entity is shown at once but registered here only when the entity module reports it, a frame later. Whatever is in
// the maps below is shown: it is taken out of them as it is hidden.
class LevelControl final : public Reference {
public:
    LevelControl();
    ~LevelControl() override;

    // Life cycle and battle states (level_control.cpp).
    static Pooled<LevelControl> Create(LevelManager& levelPathManager, CameraControl& cameraControl);
    // Opens the forms that stay for the whole level, and the main menu.
    void OnEnter();
    void Update(float elapseSeconds, float realElapseSeconds);
    // When the level is left.
    void Quick();
    void Clear() override;

    // A battle starts once it has its participants, the HUD and the dialogue form, in any order.
    void BattlingStartInit(BattleType type, const MapData& map, const Participants& participants);
    void SetBattlingForm(Ref<BattleHud> form);
    void SetGuideTipsForm(Ref<GuideDialogue> form);
    // A battle settles once: a request for Settlement counts only while Battling.
    void ChangeBattleState(BattleState targetState);
    BattleState State() const { return battleState; }
    bool IsTutorial() const { return battleType == BattleType::Guide; }
    // The owner of whatever must end when this battle does.
    Owner Battle() const { return battle_; }

    void Pause();
    void Resume(float speedUpRate);
    void SpeedUp(float speed);

    // Passed on to the HUD, if it is still there.
    void AddOffScreenTips(int id, Vector2 startPos, PositionType positionType, int bloodLimit);
    void UpdateOffScreenTips(int id, Vector2 pos, PositionType positionType, int currentHealth = kHealthUnchanged,
                             int currentHealthLimit = kHealthUnchanged);
    void RemoveOffScreenTips(int id, PositionType positionType);
    void RefreshHeroUIInfo(int heroId, float healthRate, float addedAngerNum, float escapeRatio);
    void UpdateLeaveDrugArrow(bool isInDrug, Vector2 centerPos);

    // Putting things on the map (level_control_spawn.cpp). A hero's id here is that of its camp, and its entry must be
    // one of `battleBaseDataDic`.
    Side& CreateSide(int sideId, bool isAI, bool isMonster, Color sideColor);
    void CreateHero(int sideId, int heroId, int heroDataId, const CurrentBattleHeroInfo& currentBattleHeroInfo,
                    Vector2 startPos, int campNumber, bool isMainHero);
    void CreateSoldier(int sideId, int belongToHeroId, Vector2 startPos, int heroDataId, int troopDataId,
                       const CurrentBattleHeroInfo& currentBattleHeroInfo, int campNumber);
    void RecoverSoldier(int sideId, int campId, int heroDataId, int troopDataId,
                        const CurrentBattleHeroInfo& currentBattleHeroInfo);
    void CreateFreeUnit(Vector2 startPos);
    // Shared out over a few piles.
    void CreateRewardFreeUnit(int unitCount, Vector2 centerPos);
    void CreateMonster(int neutsId, bool isBoss);
    void CreateNumberWordsEntity(Vector2 startPos, std::string_view text, Color textColor);
    void CreateEffectEntity(EnumEntity effectEntity, Vector2 pos);
    void CreateBallisticEntity(int side, int targetEntityId, int ballisticEntityId, const DamageContext& damageContext,
                               BallisticContext ballisticContext, float speed, bool explodeOnHit, float explodeArea,
                               Vector2 startPos);
    void CreateSkillEntity(EnumEntity enumEntity, LogicType entityType, const Parcel& entityData);
    void CreateGuideTipCircle(Vector2 targetPos);
    // A robot army that steers from its first moment (level_control_setup.cpp).
    void CreateEnemySide(Vector2 startPos, const BattleBaseData& battleData, int initSoldierNum);

    // Taking them off, and the end rules that follow (level_control_removal.cpp).
    void RemoveHero(int sideId, int campId, int entityId);
    void RemoveUnit(int sideId, int heroId, int unitId);
    void RemoveMonster(int monsterId);
    // For all but units.
    void HideEntity(int entityId);

    // The running battle (level_control_update.cpp).
    Side* FindSide(int sideId) const {
        const std::unique_ptr<Side>* side = dicSides.Find(sideId);
        return side ? side->get() : nullptr;
    }
    Vector2 GetMapSize() const;
    // The nearest point at which steering may end.
    Vector2 KeepOnMap(Vector2 pos) const;
    bool CheckIsInDrug(Vector2 pos) const;
    void ResetSideAutoHealCountdown(int side);
    void SetBuff(int targetSide, int buffId);
    void UseHeroSkill(int campId);
    void UseArmySkill(int skillId);
    // Hits every unit of another side within reach, but for the one at the centre.
    void ExplodeOnHit(int fromSide, const EntityUnitLogicBase& centerEntity, float explodeSize,
                      const DamageContext& damageContext);
    void ExplodeOnHit(int fromSide, Vector2 centerPos, float explodeSize, const DamageContext& damageContext);

    // Victims and formations (level_control_formation.cpp). Offsets are from the side's centre.
    static Bearing CalculateVector2BetweenEntities(const EntityUnitLogicBase& sourceEntity,
                                                   const EntityUnitLogicBase* targetEntity);
    // Within what its side has chosen to fight.
    EntityUnitLogicBase* FindNearestTargetEntity(const EntityUnitLogicBase& sourceUnit) const;
    EntityUnitLogicBase* FindNearestSideEntity(const EntityUnitLogicBase& sourceUnit, int targetSide) const;
    // The camp that gets the side's next recruit; kNoId when no hero lives.
    int FindMinNumCamp(int sideId) const;
    Vector2 CalculateHeroFormation(int campNumber, int campCount) const;
    Vector2 CalculateCircleFormation(float startAngle, int campNumber, int campCount, int unitNumber) const;
    float CalculateSideRadius(int campCount, int unitCount) const;
    // A place on the half circle that faces `pointV`.
    static Vector2 CalculateSearchEnemyFormation(Vector2 pointV, int unitCount, int unitNumber, float distance);

    // Where a robot wants to go (side_steering.cpp).
    Vector2 CalculateSideTargetV2(int sideId);

    // The player has done what a tutorial step asked (level_control_tutorial.cpp).
    void FinishGuide(int guideId);
    int CurrentGuideId() const { return currentGuideId; }

    LevelManager* levelManager = nullptr;
    CameraControl* cameraControl = nullptr;
    const DataHero* dataHero = nullptr;

    bool pause = false;
    float speedRate = 1;
    BattleType battleType = BattleType::Public;
    OrderedMap<int, std::shared_ptr<const BattleBaseData>> battleBaseDataDic;  // by side id, the player first
    const DivisionData* currentDivisionData = nullptr;

    // By side id.
    OrderedMap<int, std::unique_ptr<Side>> dicSides;
    OrderedMap<int, Vector2> dicSideInput;
    OrderedMap<int, SideTarget> dicSideTarget;
    OrderedMap<int, float> dicSidesAutoHealCountdown;
    // By camp id.
    OrderedMap<int, EntityUnitLogicBase*> dicHeroes;
    OrderedMap<int, int> dicDeathHeroes;  // the entity id of a fallen hero's marker
    // By entity id.
    OrderedMap<int, EntityUnitLogicBase*> allUnits;
    OrderedMap<int, EntityMonsterLogicBase*> dicMonsters;
    OrderedMap<int, EntityFreeUnit*> dicFreeUnits;
    // Which free piles an army may take: each frame only those measure.
    PileReach pileReach{*this};

    int CurrentGuideCircleId = 0;
    long hitCount = 0;                     // for the benchmark
    OrderedMap<int, int> rageSkillsFired;  // by camp id, in this battle: for the measure of the game's balance

private:
    static constexpr int kFirstSoldiersPerHero = 2;

    bool CheckAllInitReady() const;
    void StartWhenReady();
    void BeginSettlement();
    void ClearBattleInfo();
    void EndBattle();

    void InitBattleInfo();
    void BeginBattle();
    void PrepareLevel(const std::vector<Vector2>& startPoints);
    void CreateArmy(const BattleBaseData& participant, Vector2 startPos, int soldiersPerHero);
    void CreateRandomFreeUnit();
    void CreateRandomMonster();

    template <class Logic, class OnArrival>
    void Show(RowId<EnumEntity> entityId, LogicType logicType, const Parcel& payload, OnArrival onArrival);
    void Show(RowId<EnumEntity> entityId, LogicType logicType, const Parcel& payload);
    void ShowWithSkeleton(std::string_view skeletonName, const std::function<void()>& show);
    Camp* CampFor(const EntityUnitLogicBase& unit, int campNumber);
    void ShowPile(int unitNum, Vector2 position);
    void OnHeroArrived(EntityUnitLogicBase& hero, int campNumber, bool isMainHero);
    void OnSoldierArrived(EntityUnitLogicBase& soldier, int campNumber);
    void OnSoldierRecovered(EntityUnitLogicBase& soldier);

    void HideUnit(int entityId);
    void HideDeathHero(int campId);
    void CloseRanks(Side& side, const Camp& leaderless);
    void RemoveArmy(Side& side, Vector2 lastStand);
    void RemoveSide(Side& side);

    void BattlingUpdate(float elapseSeconds, float realElapseSeconds);
    void StartRobotsWhenReady();
    void Refill(float elapseSeconds);
    void HealSides(float elapseSeconds);
    void UpdateSide(Side& side, float elapseSeconds);
    void AIUpdate(Side& side);
    template <class Test>
    void DamageAll(int fromSide, const DamageContext& damageContext, Test isHit);
    int PlacesOnFirstRing(int campCount) const;

    void InitGuideBattleInfo();
    void GuideBattlingUpdate(float elapseSeconds, float realElapseSeconds);
    bool CheckCurrentGuideFinished() const;
    void ToNextGuide();
    void SetCurrentGuideProgress();
    void ShowDuel();
    void Say(const char* text, float height);
    void StopSaying();

    Pooled<EntityLoader> entityLoader;
    Ref<BattleHud> uIBattlingForm;
    Ref<GuideDialogue> uIGuideTipsForm;
    DataPlayer* dataPlayer = nullptr;
    const DataNeuts* dataNeuts = nullptr;
    const DataDivision* dataDivision = nullptr;

    BattleState battleState = BattleState::Stop;
    Participants battleBaseDataList;  // empty between battles
    const MapData* mapData = nullptr;
    Lifetime battle_;

    OrderedMap<int, bool> heroLoadFlag;  // the camps whose heroes are on their way
    bool sideFsmStarted = false;
    float createFreeUnitDuration = 0, createMonsterDuration = 0;
    std::vector<Ref<EntityUnitLogicBase>> struck_;  // a stack: a hit can set off another explosion
    // Every unit asks about the poison in every frame, and it moves only once in each.
    mutable Vector2 border_;
    mutable std::int64_t borderFrame_ = -1;

    int currentGuideId = 0;
    float waitNextGuideTime = 0;
    OrderedMap<int, bool> GuideIdCanBeFinishedDic;
};

}  // namespace Orvane
