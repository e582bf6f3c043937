#pragma once

#include <string_view>

#include "battle/control/battle_base_data.h"
#include "core/sound/enum_sound.h"
#include "core/util/biorf.h"

namespace Orvane {

struct NeutsData;
struct TroopData;

// The stats that a buff can change, by the names of their fields.
enum class EnumEffectType {
    AttackBase,
    AttackRate,
    MaxHealthBase,
    MaxHealthRate,
    DefenceBase,
    DefenceRate,
    MoveSpeedBase,
    MoveSpeedRate,
    AttackSpeedRate,
    DamageIncrease,
    DamageReduce,
    RageSpeedRate,
};

enum class EnumEffectCalculateType { Add = 1, Multi = 2, Assignment = 3 };

// The stat block of one unit on the map, built from its table rows. Buffs never change one in place: the unit takes an
// unbuffed copy and applies all of its side's buffs to that.
struct BattlingUnit {
    BattlingUnit() = default;
    // A hero's, a soldier's and a monster's. The hero's entry must outlive the block.
    BattlingUnit(const HeroData& heroData, const CurrentBattleHeroInfo& currentHeroInfo);
    BattlingUnit(const HeroData& heroData, const TroopData& troopData, const CurrentBattleHeroInfo& currentHeroInfo);
    BattlingUnit(const NeutsData& neutsData, int monsterMultiple);

    // With every rate as it was built.
    BattlingUnit Unbuffed() const;
    void SetEffectValue(EnumEffectType effectType, const BIorF& value, EnumEffectCalculateType calculateType);
    static BIorF CalculateValue(const BIorF& source, const BIorF& value, EnumEffectCalculateType calculateType);

    // Null for a skill that has no entry, and for all but heroes.
    const CurrentBattleSkillInfo* FindSkill(int skillId) const {
        return SkillInfo ? SkillInfo->Find(skillId) : nullptr;
    }

    int UnitId = 0;
    const HeroData* HeroTableData = nullptr;
    const TroopData* TroopTableData = nullptr;
    const NeutsData* NeutsTableData = nullptr;

    float AttackBase = 0, AttackRate = 1;
    float MaxHealthBase = 0, MaxHealthRate = 1;
    float DefenceBase = 0, DefenceRate = 1;
    float MoveSpeedBase = 0, MoveSpeedRate = 1;
    float BaseAttackInterval = 0, AttackSpeedRate = 1, AttackInterval = 0;  // seconds
    float DamageIncrease = 0, DamageReduce = 0;
    float NormalAttackRate = 1, RageSpeedRate = 1;
    float AttackRange = 0;

    float RotateSpeed = 0, ProjectileSpeed = 0;
    bool ExplodeOnHit = false;
    float ExplodeArea = 0;
    int EntityId = 0;
    int BallisticEntityId = 0;  // 0 for a melee attack
    EnumSound FireSoundId = EnumSound::None, HitSoundID = EnumSound::None;

    float Scale = 1;
    float SearchEnemyRange = 0, PursuitRange = 0;
    std::string_view SkeletonName;
    // What a monster's killer gets.
    int KilledBuff = 0, KilledFreeUnitsNum = 0;
    const BattleSkills* SkillInfo = nullptr;

private:
    template <class Row>
    void TakeWeaponFrom(const Row& row);
};

}  // namespace Orvane
