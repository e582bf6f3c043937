// Putting things on the map, and registering them when they have arrived.
#include "battle/control/balance.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/units/heroes/hero_classes.h"
#include "battle/units/objects/entity_ballistic_object.h"
#include "battle/units/objects/entity_effect.h"
#include "battle/units/objects/entity_free_unit.h"
#include "battle/units/objects/entity_markers.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "core/assets/asset_caches.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_neuts.h"
#include "platform/base/random.h"

namespace Orvane {
namespace {

// Spawns in two steps: a Create method packs stats and position into a payload and asks the loader
// for an entity, and a callback enters the unit in the battle's dictionaries when it arrives.
// Units of an army first wait for their skeleton, except recovered soldiers. Because the battle
// goes on in between, army units look up their side again on arrival and are hidden if it has
// gone. Hero and soldiers may arrive in any order, and the first of them founds the camp. Effects,
// number words, projectiles and skills are shown without being registered.
constexpr float kRecruitScatter = 0.2f, kRecoveredScatter = 1, kPileScatter = 0.5f;

Vector2 RandomWithin(Vector2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

// Scatters over a square, not a circle: a reach of 0.5 around (3, 2) gives x from 2.5 to 3.5 and y
// from 1.5 to 2.5.
Vector2 Scattered(Vector2 position, float reach) { return position + RandomWithin({reach, reach}); }

}  // namespace

template <class Logic, class OnArrival>
void LevelControl::Show(RowId<EnumEntity> entityId, LogicType logicType, const Parcel& payload, OnArrival onArrival) {
    // Runs later than this call, so onArrival is captured by copy. It is handed the level, which
    // lets callers pass lambdas that do not capture this.
    const auto arrive = [this, onArrival](Entity& entity) {
        // The result is used unchecked, so logicType must name a class that can be reached as
        // Logic.
        Logic& logic = *entity.Logic<Logic>();
        // It has missed whatever the battle told its entities while it was on its way.
        pause ? logic.Pause() : logic.Resume();
        onArrival(*this, logic);
    };
    entityLoader->ShowEntity(entityId, logicType, arrive, payload);
}

void LevelControl::Show(RowId<EnumEntity> entityId, LogicType logicType, const Parcel& payload) {
    // For entities that no dictionary keeps. They still take on the current pause state on
    // arrival.
    Show<PausableEntity>(entityId, logicType, payload, [](LevelControl&, PausableEntity&) {});
}

void LevelControl::ShowWithSkeleton(std::string_view skeletonName, const std::function<void()>& show) {
    // If the skeleton is already there, show runs at once; otherwise the callback runs it after
    // loading. Callers cannot count on the unit having been requested when this returns.
    if (SkeletonLoadManage::Skeleton(skeletonName, battle_, [show](const SkeletonData&) { show(); })) show();
}

Side& LevelControl::CreateSide(int sideId, bool isAI, bool isMonster, Color sideColor) {
    // The countdown and input entries live as long as the side, and RemoveSide clears them with
    // it. No target is set here, so until one is recorded FindNearestTargetEntity works with the
    // default.
    dicSidesAutoHealCountdown.Set(sideId, 0);
    dicSideInput.Set(sideId, {});
    // dicSides owns the side; the returned reference is good until RemoveSide.
    return *dicSides.Set(sideId, std::make_unique<Side>(*this, sideId, isAI, isMonster, sideColor));
}

void LevelControl::CreateHero(int sideId, int heroId, int heroDataId,
                              const CurrentBattleHeroInfo& currentBattleHeroInfo, Vector2 startPos, int campNumber,
                              bool isMainHero) {
    // An entry in heroLoadFlag means that the hero is still on its way. OnHeroArrived removes it.
    heroLoadFlag.Set(heroId, false);
    const BattlingUnit stats(*dataHero->GetHeroData(heroDataId), currentBattleHeroInfo);
    // Built before the skeleton is waited for and then captured by copy, so the hero arrives with
    // the stats and position of the moment it was ordered.
    const auto payload = EntityDataUnit::Create(*this, stats, sideId, true, heroId, false, false, startPos);
    ShowWithSkeleton(stats.SkeletonName, [=, this] {
        Show<EntityUnitLogicBase>(
            EnumEntity::BaseHero, HeroLogicOf(heroDataId), payload,
            [=](LevelControl& level, auto& hero) { level.OnHeroArrived(hero, campNumber, isMainHero); });
    });
}

void LevelControl::OnHeroArrived(EntityUnitLogicBase& hero, int campNumber, bool isMainHero) {
    // Cleared before the side is looked up, so that a hero whose side has gone does not stay
    // marked as loading.
    heroLoadFlag.Remove(hero.belongToHeroId);
    Camp* camp = CampFor(hero, campNumber);
    // The side fell while the hero was loading: the entity is hidden and enters no dictionary.
    if (!camp) return HideEntity(hero.Id());
    dicHeroes.Set(camp->CampId, &hero);
    allUnits.Set(hero.Id(), &hero);
    // Needed even if soldiers founded the camp earlier, since FindMinNumCamp only considers camps
    // with this flag set.
    camp->IsHeroAlive = true;
    hero.JoinCamp(*camp);
    if (!isMainHero) return;

    // Cannot be null here, because CampFor has just found the same side.
    Side& side = *FindSide(hero.SideId());
    // Set before the camera and the off-screen tip are dealt with, and only by the main hero, so
    // the order in which the other heroes arrive does not matter.
    side.MainCampId = camp->CampId;
    if (side.IsRobotArmy())
        AddOffScreenTips(side.SideId, hero.Position(), PositionType::Player,
                         static_cast<int>(side.GetAllSideMaxHealth()));
    if (!side.IsAI) cameraControl->SetTarget(hero.Object());
}

// Whichever of a camp's units arrives first founds it. Null when the side has gone meanwhile.
Camp* LevelControl::CampFor(const EntityUnitLogicBase& unit, int campNumber) {
    Side* side = FindSide(unit.SideId());
    if (!side) return nullptr;
    Camp* camp = side->FindCamp(unit.belongToHeroId);
    // campNumber counts only for the unit that founds the camp and is ignored afterwards. Each
    // unit carries it because any of them may come first.
    return camp ? camp : &side->AddNewCamp(unit.belongToHeroId, *unit.Stats().HeroTableData, campNumber);
}

void LevelControl::CreateSoldier(int sideId, int belongToHeroId, Vector2 startPos, int heroDataId, int troopDataId,
                                 const CurrentBattleHeroInfo& currentBattleHeroInfo, int campNumber) {
    // A soldier's stats draw on its hero's row as well as its troop's. Both lookups are
    // dereferenced at once, so both ids must exist in the tables.
    const BattlingUnit stats(*dataHero->GetHeroData(heroDataId), *dataHero->GetTroopData(troopDataId),
                             currentBattleHeroInfo);
    // The scatter is drawn per soldier, so a troop sharing one start position does not land on a
    // single spot.
    const auto payload = EntityDataUnit::Create(*this, stats, sideId, false, belongToHeroId, false, false,
                                                Scattered(startPos, kRecruitScatter));
    ShowWithSkeleton(stats.SkeletonName, [=, this] {
        Show<EntityUnitLogicBase>(
            EnumEntity::BaseUnit, LogicType::Of<EntityUnitLogicBase>(), payload,
            [=](LevelControl& level, auto& soldier) { level.OnSoldierArrived(soldier, campNumber); });
    });
}

void LevelControl::OnSoldierArrived(EntityUnitLogicBase& soldier, int campNumber) {
    const Camp* camp = CampFor(soldier, campNumber);
    if (!camp) return HideEntity(soldier.Id());
    // The side needs no check, as CampFor returns a camp only when it has found the side.
    FindSide(camp->SideId)->AddNewUnit(camp->CampId, soldier);
    allUnits.Set(soldier.Id(), &soldier);
}

void LevelControl::RecoverSoldier(int sideId, int campId, int heroDataId, int troopDataId,
                                  const CurrentBattleHeroInfo& currentBattleHeroInfo) {
    const BattlingUnit stats(*dataHero->GetHeroData(heroDataId), *dataHero->GetTroopData(troopDataId),
                             currentBattleHeroInfo);
    // The soldier returns beside its hero, up to 1 away on each axis. The camp's hero must be in
    // dicHeroes at this moment, so this is not for a camp whose hero has fallen.
    const Vector2 position = Scattered(dicHeroes.At(campId)->Position(), kRecoveredScatter);
    Show<EntityUnitLogicBase>(EnumEntity::BaseUnit, LogicType::Of<EntityUnitLogicBase>(),
                              EntityDataUnit::Create(*this, stats, sideId, false, campId, false, false, position),
                              [](LevelControl& level, auto& soldier) { level.OnSoldierRecovered(soldier); });
}

void LevelControl::OnSoldierRecovered(EntityUnitLogicBase& soldier) {
    Side* side = FindSide(soldier.SideId());
    // Does not found a camp as CampFor would: a soldier whose camp was removed while it was on its
    // way is hidden again.
    if (!side || !side->FindCamp(soldier.belongToHeroId)) return HideEntity(soldier.Id());
    side->RecoverUnit(soldier.belongToHeroId, soldier);
    allUnits.Set(soldier.Id(), &soldier);
}

void LevelControl::CreateFreeUnit(Vector2 startPos) { ShowPile(1, startPos); }

void LevelControl::CreateRewardFreeUnit(int unitCount, Vector2 centerPos) {
    const int piles = Balance::Count("battle_die_troop_model");
    // Never makes more piles than there are units, so no pile is empty, and a count of 0 makes
    // none. With piles at 0 the body does not run, so the division below is not reached.
    for (int pile = 0; pile < std::min(piles, unitCount); ++pile)
        ShowPile(unitCount / piles + (pile < unitCount % piles), Scattered(centerPos, kPileScatter));
}

void LevelControl::ShowPile(int unitNum, Vector2 position) {
    Show<EntityFreeUnit>(EnumEntity::FreeUnit, LogicType::Of<EntityFreeUnit>(),
                         EntityDataFreeUnit::Create(*this, true, unitNum, position),
                         [](LevelControl& level, EntityFreeUnit& pile) {
                             // Asked on arrival and not when the pile was ordered: one that is no
                             // longer free stays out of dicFreeUnits.
                             if (pile.Data().IsFree) level.dicFreeUnits.Set(pile.Id(), &pile);
                         });
}

void LevelControl::CreateMonster(int neutsId, bool isBoss) {
    const NeutsData* row = dataNeuts->GetNeutsData(neutsId);
    // An id without a row is passed over silently.
    if (!row) return;
    // A boss stands on the origin. Others land in a box around it: a cloud position of (30, 20)
    // and a range of 0.5 give x within 15 and y within 10 either way.
    const Vector2 position =
        isBoss ? Vector2{}
               : RandomWithin(levelManager->GetDrugCloudPos() * Balance::Number("battle_neuts_spawn_range"));
    const BattlingUnit stats(*row, currentDivisionData->MonsterMultiple);
    // Monsters carry kNoId as their hero and never go through CampFor. They are registered without
    // a look at their side, in dicMonsters for targeting and in allUnits with all other units.
    Show<EntityMonsterLogicBase>(
        row->EntityId, LogicType::Of<EntityMonsterLogicBase>(),
        EntityDataUnit::Create(*this, stats, kMonsterSideId, false, kNoId, true, isBoss, position),
        [](LevelControl& level, EntityMonsterLogicBase& monster) {
            level.dicMonsters.Set(monster.Id(), &monster);
            level.allUnits.Set(monster.Id(), &monster);
        });
}

void LevelControl::CreateNumberWordsEntity(Vector2 startPos, std::string_view text, Color textColor) {
    Show(EnumEntity::NumberWords, LogicType::Of<EntityNumberWords>(),
         EntityDataNumberWords::Create(*this, text, textColor, startPos));
}

void LevelControl::CreateEffectEntity(EnumEntity effectEntity, Vector2 pos) {
    Show(effectEntity, LogicType::Of<EntityEffect>(), EntityDataEffect::Create(*this, pos));
}

void LevelControl::CreateBallisticEntity(int side, int targetEntityId, int ballisticEntityId,
                                         const DamageContext& damageContext, BallisticContext ballisticContext,
                                         float speed, bool explodeOnHit, float explodeArea, Vector2 startPos) {
    // The target travels as an entity id and not as a pointer, so the payload does not hold on to
    // a unit that may be gone on arrival.
    Show(ballisticEntityId, LogicType::Of<EntityBallisticObject>(),
         EntityDataBallisticObject::Create(*this, side, damageContext, ballisticContext, speed, explodeOnHit,
                                           explodeArea, targetEntityId, startPos));
}

void LevelControl::CreateSkillEntity(EnumEntity enumEntity, LogicType entityType, const Parcel& entityData) {
    // The caller builds the payload and picks the logic class, which must be a PausableEntity
    // because the plain Show pauses or resumes it on arrival.
    Show(enumEntity, entityType, entityData);
}

void LevelControl::CreateGuideTipCircle(Vector2 targetPos) {
    // Goes straight to the loader with no arrival callback, so the circle does not take on the
    // pause state as entities sent through Show do.
    entityLoader->ShowEntity<EntityGuideCircle>(EnumEntity::GuideTipCircle, nullptr,
                                                EntityDataEffect::Create(*this, targetPos));
}

}  // namespace Orvane
