#pragma once

#include <string>

#include "core/tables/data_row.h"

// The rows of what a battle is made of, with every cell as it is stored.
namespace Orvane {

struct DRMap : DataRow {
    std::string Name;
    std::string Size;
    std::string ShrinkTime;
    std::string ShrinkRatio;
    int BattleTime = 0;  // milliseconds
    int Player = 0;      // armies, the player's included
    std::string Prefab;  // the background's template
    std::string BornSprite;
    int SpawnK = 0;  // hundredths
    int InitNeuts = 0;
    int NeutsLimit = 0;
    std::string NenutsDefault;
    std::string NeutsWeight;
    int InitFreeUnit = 0;
    int FreeUnitLimit = 0;

    ORVANE_TABLE("Map", Name, Size, ShrinkTime, ShrinkRatio, BattleTime, Player, Prefab, BornSprite, SpawnK, InitNeuts,
                 NeutsLimit, NenutsDefault, NeutsWeight, InitFreeUnit, FreeUnitLimit);
};

// A neutral monster or a boss.
struct DRNeuts : DataRow {
    std::string Name;
    std::string Type;
    int EntityId = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Interval = 0;  // milliseconds between attacks
    float MoveSpeed = 0;
    float AtkRange = 0;
    float AlertRange = 0;
    float PurRange = 0;
    std::string SkillId;
    std::string BattleBuff;
    std::string FreeTroop;
    float SkeletonScale = 0;

    ORVANE_TABLE("Neuts", kSkip, Name, Type, EntityId, Hp, Atk, Def, Interval, MoveSpeed, AtkRange, AlertRange,
                 PurRange, SkillId, BattleBuff, FreeTroop, SkeletonScale);
};

struct DRBattleBuff : DataRow {
    std::string BuffIcon;
    std::string BuffType;
    int BuffLevel = 0;
    std::string BuffValue;
    int Duration = 0;  // milliseconds

    ORVANE_TABLE("BattleBuff", kSkip, kSkip, BuffIcon, BuffType, BuffLevel, BuffValue, Duration);
};

// A robot's avatar.
struct DRPortrait : DataRow {
    std::string Unlock;
    std::string Icon;
    std::string IconBg;

    ORVANE_TABLE("Portrait", Unlock, Icon, IconBg);
};

// The robots' heroes in the division that has this id.
struct DRRobotInfo : DataRow {
    std::string HeroLv;

    ORVANE_TABLE("RobotInfo", HeroLv);
};

struct DRRobotName : DataRow {
    std::string Name;
    std::string Portrait;

    ORVANE_TABLE("RobotName", Name, Portrait);
};

}  // namespace Orvane
