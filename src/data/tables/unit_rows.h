/*
 * Holds the stored columns of the Unit and Enemy tables as plain fields, with zero or empty text
 * until a row is read. Each struct ends with an ORVANE_TABLE list that names the table and its
 * members in the order they are declared. The views in unit_views.h derive from these structs and
 * turn the word ids into numbers.
 */
#pragma once

#include <string>

#include "core/tables/data_row.h"

// The rows of the combat profiles, with every cell as it is stored.
namespace Orvane {

struct DRUnit : DataRow {
    std::string Name;  // a word id
    std::string EnumKey;
    std::string Description;  // a word id
    std::string Icon;
    float Radius = 0;
    float BasePower = 0;
    float BaseHealth = 0;
    float BaseAttackSpeed = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float AttackDistance = 0;
    // A whole number, unlike the float speeds around it.
    int ProjectileSpeed = 0;
    float AreaDamageRadius = 0;
    int CharacterType = 0;
    int EntityId = 0;
    int BallisticEntityId = 0;
    int FireSoundId = 0;
    int HitSoundID = 0;
    float Scale = 0;
    float SearchEnemyRange = 0;
    float PursuitRange = 0;

    ORVANE_TABLE("Unit", Name, EnumKey, Description, Icon, Radius, BasePower, BaseHealth, BaseAttackSpeed, MoveSpeed,
                 RotateSpeed, AttackDistance, ProjectileSpeed, AreaDamageRadius, CharacterType, EntityId,
                 BallisticEntityId, FireSoundId, HitSoundID, Scale, SearchEnemyRange, PursuitRange);
};

// Repeats the columns of DRUnit except EnumKey, Description, SearchEnemyRange and PursuitRange,
// and adds IsBoss. The two structs share only DataRow.
struct DREnemy : DataRow {
    int IsBoss = 0;
    std::string Name;  // a word id
    std::string Icon;
    float Radius = 0;
    float BasePower = 0;
    float BaseHealth = 0;
    float BaseAttackSpeed = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float AttackDistance = 0;
    int ProjectileSpeed = 0;
    float AreaDamageRadius = 0;
    int CharacterType = 0;
    int EntityId = 0;
    int BallisticEntityId = 0;
    int FireSoundId = 0;
    int HitSoundID = 0;
    float Scale = 0;

    ORVANE_TABLE("Enemy", IsBoss, Name, Icon, Radius, BasePower, BaseHealth, BaseAttackSpeed, MoveSpeed, RotateSpeed,
                 AttackDistance, ProjectileSpeed, AreaDamageRadius, CharacterType, EntityId, BallisticEntityId,
                 FireSoundId, HitSoundID, Scale);
};

}  // namespace Orvane
