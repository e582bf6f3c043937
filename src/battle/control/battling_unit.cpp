/*
 * Builds the stat blocks of heroes, soldiers and monsters from their table rows and applies buff
 * effects to them. A soldier starts as a copy of its hero and is then scaled and re-equipped from
 * the troop row, while a monster is built from its own row alone. For buffs, a caller takes an
 * unbuffed copy and passes each effect to SetEffectValue.
 */
#include "battle/control/battling_unit.h"

#include "battle/control/balance.h"
#include "core/tables/resource_ids.h"
#include "data/tables/battle_views.h"
#include "data/tables/hero_views.h"
#include "platform/base/random.h"

namespace Orvane {
namespace {

constexpr float kHeroScale = 0.7f;
constexpr float kSoldierScale = 0.53f;
constexpr float kMonsterProjectileSpeed = 2;

// The product is taken in 64 bits because a large value times the percentage can exceed an int.
// Dividing as a float keeps the fraction: 5 at 50 per cent gives 2.5.
float PerCentOf(int value, int perCent) { return static_cast<float>(std::int64_t{value} * perCent) / 100; }

}  // namespace

// Works for any row type with these column names, here heroes and troops. Monsters don't use it
// and keep the field defaults, apart from their projectile speed.
template <class Row>
void BattlingUnit::TakeWeaponFrom(const Row& row) {
    RotateSpeed = static_cast<float>(row.RotationSpeed);
    ProjectileSpeed = static_cast<float>(row.Speed);
    ExplodeOnHit = row.ExplodeOnHit == 1;
    ExplodeArea = row.ImpactExplosionRadius;
    BallisticEntityId = row.BallisticEntityId;
    FireSoundId = row.AttackSfx;
    HitSoundID = row.HitSfx;
}

BattlingUnit::BattlingUnit(const HeroData& heroData, const CurrentBattleHeroInfo& currentHeroInfo)
    : UnitId(heroData.Id),
      HeroTableData(&heroData),
      AttackBase(currentHeroInfo.atk),
      MaxHealthBase(currentHeroInfo.hp),
      DefenceBase(currentHeroInfo.def),
      MoveSpeedBase(heroData.MoveSpeed),
      BaseAttackInterval(heroData.Interval),
      AttackInterval(heroData.Interval),
      NormalAttackRate(heroData.NormalAtkMultiple),
      AttackRange(heroData.AtkRange),
      EntityId(static_cast<int>(EnumEntity::BaseHero)),
      Scale(kHeroScale),
      SearchEnemyRange(heroData.AlertRange),
      PursuitRange(heroData.PurRange),
      SkeletonName(heroData.HeroSkeleton),
      SkillInfo(&currentHeroInfo.skillInfoDic) {
    TakeWeaponFrom(heroData);
}

BattlingUnit::BattlingUnit(const HeroData& heroData, const TroopData& troopData,
                           const CurrentBattleHeroInfo& currentHeroInfo)
    : BattlingUnit(heroData, currentHeroInfo) {
    // The hero's block is complete at this point, so the factors below act on the hero's values:
    // an attack of 200 with a heritage of 0.5 becomes 100. HeroTableData stays set, so a soldier
    // is told from a hero by TroopTableData.
    UnitId = troopData.Id;
    TroopTableData = &troopData;
    AttackBase *= troopData.AtkHeritage;
    MaxHealthBase *= troopData.HpHeritage;
    DefenceBase = 0;
    AttackRange *= Balance::Number("battle_attackrange_troop");
    Scale = kSoldierScale;
    SkeletonName = troopData.TroopSkeleton;
    // Without this, FindSkill would give soldiers the hero's skills.
    SkillInfo = nullptr;
    // Overwrites all the weapon fields that the hero's constructor filled in.
    TakeWeaponFrom(troopData);
}

// The multiple is a percentage: an attack of 40 at 150 becomes 60. The killer's rewards are rolled
// once, here. The upper end of the random range is excluded, hence the added 1: a free troop range
// of 2 to 4 can give 2, 3 or 4. An empty buff list throws.
BattlingUnit::BattlingUnit(const NeutsData& neutsData, int monsterMultiple)
    : UnitId(neutsData.Id),
      NeutsTableData(&neutsData),
      AttackBase(PerCentOf(neutsData.Atk, monsterMultiple)),
      MaxHealthBase(PerCentOf(neutsData.Hp, monsterMultiple)),
      DefenceBase(static_cast<float>(neutsData.Def)),
      MoveSpeedBase(neutsData.MoveSpeed),
      BaseAttackInterval(neutsData.Interval),
      AttackInterval(neutsData.Interval),
      AttackRange(neutsData.AtkRange),
      ProjectileSpeed(kMonsterProjectileSpeed),
      EntityId(static_cast<int>(EnumEntity::BaseMonster)),
      Scale(neutsData.SkeletonScale),
      SearchEnemyRange(neutsData.AlertRange),
      PursuitRange(neutsData.PurRange),
      KilledBuff(neutsData.BattleBuff.at(Random::Range(0, static_cast<int>(neutsData.BattleBuff.size())))),
      KilledFreeUnitsNum(Random::Range(neutsData.FreeTroop.first, neutsData.FreeTroop.second + 1)) {}

BattlingUnit BattlingUnit::Unbuffed() const {
    BattlingUnit copy = *this;
    // Only rates and damage modifiers are reset. The base values are copied as they are, so the
    // copy has to come from a block whose bases no effect has changed.
    copy.AttackRate = copy.MaxHealthRate = copy.DefenceRate = copy.MoveSpeedRate = 1;
    copy.AttackSpeedRate = copy.RageSpeedRate = 1;
    copy.DamageIncrease = copy.DamageReduce = 0;
    copy.AttackInterval = BaseAttackInterval;
    return copy;
}

void BattlingUnit::SetEffectValue(EnumEffectType effectType, const BIorF& value,
                                  EnumEffectCalculateType calculateType) {
    // Indexed by EnumEffectType, so the order must match the enumerators exactly. A new stat needs
    // its place in both.
    float* const fields[] = {&AttackBase,      &AttackRate,     &MaxHealthBase, &MaxHealthRate,
                             &DefenceBase,     &DefenceRate,    &MoveSpeedBase, &MoveSpeedRate,
                             &AttackSpeedRate, &DamageIncrease, &DamageReduce,  &RageSpeedRate};
    const auto index = static_cast<std::size_t>(effectType);
    // A type outside the table is ignored. Adding 0.2 to an AttackRate of 1 stores 1.2.
    if (index < std::size(fields)) *fields[index] = CalculateValue(*fields[index], value, calculateType).f;
}

BIorF BattlingUnit::CalculateValue(const BIorF& source, const BIorF& value, EnumEffectCalculateType calculateType) {
    switch (calculateType) {
        case EnumEffectCalculateType::Add: return source + value;
        case EnumEffectCalculateType::Multi: return source * value;
        case EnumEffectCalculateType::Assignment: return value;
    }
    // Reached only with a calculation type that is none of the three above.
    return {};
}

}  // namespace Orvane
