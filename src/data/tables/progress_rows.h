#pragma once

#include <string>

#include "core/tables/data_row.h"

// The rows of the player's ladder and rewards, with every cell as it is stored.
namespace Orvane {

// A rank of the ladder.
struct DRDivision : DataRow {
    std::string Icon;
    std::string FontColor1;  // of the grade's outline
    std::string FontColor2;  // of the name
    std::string Name;
    std::string DivisionName;
    int Grade = 0;
    int DivisionId = 0;
    int NeedStar = 0;  // -1 for the top division
    std::string GradeMission;
    int Stamina = 0;  // what a battle costs
    std::string BattleAward;
    std::string SlotUnlock;
    std::string AIBpRange;
    int MonsterMultiple = 0;  // per cent of the monsters' attack and health
    int StaminaLimit = 0;
    std::string Map;
    int Sort = 0;
    float NeutsMultiple = 0;
    float RageMultiple = 0;  // of the robots' rage

    ORVANE_TABLE("Division", Icon, FontColor1, FontColor2, Name, DivisionName, Grade, DivisionId, NeedStar,
                 GradeMission, Stamina, BattleAward, SlotUnlock, AIBpRange, MonsterMultiple, StaminaLimit, Map, Sort,
                 NeutsMultiple, RageMultiple);
};

struct DRRewardItem : DataRow {
    int Type = 0;  // a RewardType
    std::string EnemKey;
    int SubId = 0;
    std::string Name;
    std::string Icon;

    ORVANE_TABLE("RewardItem", Type, EnemKey, SubId, Name, Icon);
};

// A menu function that unlocks.
struct DRFunction : DataRow {
    std::string Function;
    int Type = 0;
    int Value = 0;
    int RewardType = 0;
    int RewardValue = 0;

    ORVANE_TABLE("Function", kSkip, Function, Type, Value, RewardType, RewardValue);
};

// A tutorial hint.
struct DRGuide : DataRow {
    int Group = 0;
    int PrevGroup = 0;
    int GuideType = 0;
    int ToNext = 0;
    int FinishMark = 0;
    std::string GuideDes;
    std::string Form;
    int FuncId = 0;
    float DelayTime = 0;

    ORVANE_TABLE("Guide", kSkip, Group, PrevGroup, GuideType, ToNext, FinishMark, GuideDes, Form, FuncId, DelayTime);
};

}  // namespace Orvane
