#pragma once

#include <string>

#include "core/tables/data_row.h"

// The rows of heroes, their level costs, troops and skills, with every cell as it is stored.
namespace Orvane {

struct DRHero : DataRow {
    std::string EneumKey;
    std::string AvatarIcon;
    std::string HeroIcon;
    std::string HeroSkeleton;
    std::string Name;
    std::string Type;
    int TroopId = 0;
    std::string Quality;
    int Hp = 0;  // this and the next two at level 1
    int Atk = 0;
    int Def = 0;
    float HpShowMultiple = 0;
    float NormalAtkMultiple = 0;
    float DefShowMultiple = 0;
    int Interval = 0;  // milliseconds between attacks
    float MoveSpeed = 0;
    float AtkRange = 0;
    float AlertRange = 0;
    float PurRange = 0;   // pursuit range
    std::string SkillId;  // Skill ids
    std::string ChargeSkill;
    std::string GeneralSkill;
    float HpLv = 0;  // this and the next two are gained with each level
    float AtkLv = 0;
    float DefLv = 0;
    int IsBallistic = 0;
    int BallisticEntityId = 0;  // the projectile; 0 for a melee attack
    int IgnoreGravity = 0;
    int Speed = 0;  // of the projectile
    int IsRotating = 0;
    int RotationSpeed = 0;
    int ExplodeOnHit = 0;
    float ImpactExplosionRadius = 0;
    int HasLoopedAttack = 0;
    std::string AttackSfx;
    std::string HitSfx;
    std::string HitEffect;
    int SFXForward = 0;

    ORVANE_TABLE("Hero", kSkip, EneumKey, AvatarIcon, HeroIcon, HeroSkeleton, Name, Type, TroopId, Quality, Hp, Atk,
                 Def, HpShowMultiple, NormalAtkMultiple, DefShowMultiple, Interval, MoveSpeed, AtkRange, AlertRange,
                 PurRange, SkillId, ChargeSkill, GeneralSkill, HpLv, AtkLv, DefLv, IsBallistic, BallisticEntityId,
                 IgnoreGravity, Speed, IsRotating, RotationSpeed, ExplodeOnHit, ImpactExplosionRadius, HasLoopedAttack,
                 AttackSfx, HitSfx, HitEffect, SFXForward);
};

// What each quality pays to reach the level that is the id. Level 1 is the unlock.
struct DRHeroLv : DataRow {
    int UncommonCard = 0;
    int UncommonGold = 0;
    int RareCard = 0;
    int RareGold = 0;
    int EpicCard = 0;
    int EpicGold = 0;
    int LegendaryCard = 0;
    int LegendaryGold = 0;
    int MythCard = 0;
    int MythGold = 0;

    ORVANE_TABLE("HeroLv", UncommonCard, UncommonGold, RareCard, RareGold, EpicCard, EpicGold, LegendaryCard,
                 LegendaryGold, MythCard, MythGold);
};

// The soldiers that a hero leads.
struct DRTroop : DataRow {
    std::string Name;
    std::string Type;
    std::string TroopSkeleton;
    int HpHeritage = 0;   // per mille of the hero's
    int AtkHeritage = 0;  // per mille of the hero's
    int IsBallistic = 0;
    int BallisticEntityId = 0;  // the projectile; 0 for a melee attack
    int IgnoreGravity = 0;
    int Speed = 0;  // of the projectile
    int IsRotating = 0;
    int RotationSpeed = 0;
    int ExplodeOnHit = 0;
    float ImpactExplosionRadius = 0;
    int HasLoopedAttack = 0;
    std::string AttackSfx;
    std::string HitSfx;
    std::string HitEffect;
    int SFXForward = 0;

    ORVANE_TABLE("Troop", kSkip, Name, Type, TroopSkeleton, HpHeritage, AtkHeritage, IsBallistic, BallisticEntityId,
                 IgnoreGravity, Speed, IsRotating, RotationSpeed, ExplodeOnHit, ImpactExplosionRadius, HasLoopedAttack,
                 AttackSfx, HitSfx, HitEffect, SFXForward);
};

struct DRSkill : DataRow {
    std::string SkillIcon;
    std::string Type;
    std::string Name;
    std::string Desc;
    int IsInstant = 0;
    std::string CoolDownType;
    int CoolDownValue = 0;  // rage, hits, attacks, a hero's seconds or the army's milliseconds
    std::string EffectType;
    std::string EffectMainValue;
    std::string EffectSubValue;
    std::string EffectLvupHeroLv;
    std::string AttackSfx;
    std::string HitSfx;

    ORVANE_TABLE("Skill", SkillIcon, Type, kSkip, kSkip, Name, Desc, kSkip, IsInstant, CoolDownType, CoolDownValue,
                 EffectType, EffectMainValue, kSkip, EffectSubValue, kSkip, EffectLvupHeroLv, AttackSfx, HitSfx);
};

}  // namespace Orvane
