#pragma once

#include "core/enums.h"
#include "core/events/simple_event.h"
#include "core/participants.h"

// The way of a battle from matchmaking to its result. Forms reach the battle only through these.
namespace Orvane {

class UIBattlingForm;
struct MapData;

// Asks for the change.
struct ChangeBattleStateEventArgs : SimpleEvent<ChangeBattleStateEventArgs> {
    BattleState TargetState{};
    static constexpr Creator<&Self::TargetState> Create{};
};

// Follows every request, even one for the state that the battle is in.
struct BattleStateChangedEventArgs : SimpleEvent<BattleStateChangedEventArgs> {
    BattleState StateBeforeChange{};
    BattleState StateAfterChange{};
    BattleType battleType{};
    static constexpr Creator<&Self::StateBeforeChange, &Self::StateAfterChange, &Self::battleType> Create{};
};

// A participant's avatar has appeared in the matchmaking.
struct MatchPlayerLoadFinishEventArgs : SimpleEvent<MatchPlayerLoadFinishEventArgs> {
    int ArmsId = 0;
    static constexpr Creator<&Self::ArmsId> Create{};
};

struct LoadLevelEventArgs : SimpleEvent<LoadLevelEventArgs> {
    BattleType LevelType{};
    Participants BattleBaseDataList;
    const MapData* mapData = nullptr;
    static constexpr Creator<&Self::LevelType, &Self::BattleBaseDataList, &Self::mapData> Create{};
};

struct UIBattleFormOpenedEventArgs : SimpleEvent<UIBattleFormOpenedEventArgs> {
    Ref<UIBattlingForm> UIInstance;
    static constexpr Creator<&Self::UIInstance> Create{};
};

struct SendTroopEventArgs : SimpleEvent<SendTroopEventArgs> {
    int UnitId = 0;
    bool IsEnemy = false;
    static constexpr Creator<&Self::UnitId, &Self::IsEnemy> Create{};
};

struct BattleFireHeroSkillEventArgs : SimpleEvent<BattleFireHeroSkillEventArgs> {
    int TroopId = 0;  // the hero's camp
    static constexpr Creator<&Self::TroopId> Create{};
};

struct BattleFireArmsSkillEventArgs : SimpleEvent<BattleFireArmsSkillEventArgs> {
    int SkillId = 0;
    static constexpr Creator<&Self::SkillId> Create{};
};

// The army skill has run out.
struct BattleArmsSkillLoseEfficacyEventArgs : SimpleEvent<BattleArmsSkillLoseEfficacyEventArgs> {
    int SkillId = 0;
    static constexpr Creator<&Self::SkillId> Create{};
};

// A buff's icon has counted down.
struct BattleBuffLoseEfficacyEventArgs : SimpleEvent<BattleBuffLoseEfficacyEventArgs> {
    int BuffId = 0;
    static constexpr Creator<&Self::BuffId> Create{};
};

// A star of the result screen has been lit or put out.
struct DivisionChangeEventArgs : SimpleEvent<DivisionChangeEventArgs> {
    bool isAddStar = false;
    static constexpr Creator<&Self::isAddStar> Create{};
};

// The result screen's stars are done, and the rewards may appear.
struct ShowRewardCellEventArgs : SimpleEvent<ShowRewardCellEventArgs> {
    static Pooled<ShowRewardCellEventArgs> Create(bool /*isAddStar*/) { return Acquire(); }
};

}  // namespace Orvane
