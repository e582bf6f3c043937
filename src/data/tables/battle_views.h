#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/battle_rows.h"
#include "data/tables/enums.h"
#include "platform/base/ordered_map.h"

// The views of maps, monsters, buffs and robots; hero_views.h says what a view is.
namespace Orvane {

struct MapData : DRMap {
    explicit MapData(const DRMap& row);

    std::pair<int, int> Size;                        // width and height
    std::vector<int> ShrinkTime;                     // the seconds left when each stage of the poison ends
    std::vector<float> ShrinkRatio;                  // where the poison then stands, from 1 (outermost) to 0
    int BattleTime;                                  // whole seconds
    float SpawnK;                                    // the share of the start grid that stays empty
    std::vector<std::pair<int, int>> NenutsDefault;  // the bosses: a Neuts id, and a number without meaning
    std::vector<std::pair<int, int>> NeutsWeight;    // a Neuts id, or -1 for no monster, and its weight
};

struct NeutsData : DRNeuts {
    explicit NeutsData(const DRNeuts& row);

    float Interval;                 // whole seconds
    std::vector<int> BattleBuff;    // its killer gets one of these
    std::pair<int, int> FreeTroop;  // the least and the most soldiers that it drops
};

struct BattleBuffData : DRBattleBuff {
    explicit BattleBuffData(const DRBattleBuff& row);

    std::vector<std::vector<float>> BuffValue;
    float Duration;  // seconds
};

struct PortraitData : DRPortrait {
    explicit PortraitData(const DRPortrait& row);

    HeroType Type;  // chooses the frame
};

struct RobotNameData : DRRobotName {
    explicit RobotNameData(const DRRobotName& row);

    int PortraitId;
};

// One hero quality that the robots of a division may field.
struct RobotRandomHeroInfo {
    HeroQuality heroQuality{};
    int minLevel = 0, maxLevel = 0;
    int weight = 0;
};

struct RobotInfoData : DRRobotInfo {
    // `qualityWeights` is a list such as "Uncommon_50|Rare_30", which must have every quality that the row names.
    RobotInfoData(const DRRobotInfo& row, std::string_view qualityWeights);

    OrderedMap<HeroQuality, RobotRandomHeroInfo> robotHeroRandomDic;
};

}  // namespace Orvane
