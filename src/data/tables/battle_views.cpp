#include "data/tables/battle_views.h"

#include "data/tables/cell_values.h"
#include "platform/base/log.h"

namespace Orvane {

MapData::MapData(const DRMap& row)
    : DRMap(row),
      Size(Cell::Pair(row.Size)),
      ShrinkTime(Cell::Ints(row.ShrinkTime)),
      ShrinkRatio(Cell::Floats(row.ShrinkRatio)),
      BattleTime(row.BattleTime / 1000),
      SpawnK(row.SpawnK / 100.f),
      NenutsDefault(Cell::Pairs(row.NenutsDefault)),
      NeutsWeight(Cell::Pairs(row.NeutsWeight)) {}

NeutsData::NeutsData(const DRNeuts& row)
    : DRNeuts(row),
      Interval(static_cast<float>(row.Interval / 1000)),
      BattleBuff(Cell::Ints(row.BattleBuff)),
      FreeTroop(Cell::Pair(row.FreeTroop)) {}

BattleBuffData::BattleBuffData(const DRBattleBuff& row) : DRBattleBuff(row), Duration(row.Duration / 1000.f) {
    for (std::string_view group : Split(row.BuffValue, Cell::kListSeparator))
        BuffValue.push_back(Cell::Floats(group, Cell::kGroupSeparator));
}

PortraitData::PortraitData(const DRPortrait& row) : DRPortrait(row), Type(Cell::Member<HeroType>(row.IconBg)) {}

RobotNameData::RobotNameData(const DRRobotName& row) : DRRobotName(row), PortraitId(Cell::Int(row.Portrait)) {}

RobotInfoData::RobotInfoData(const DRRobotInfo& row, std::string_view qualityWeights) : DRRobotInfo(row) {
    OrderedMap<HeroQuality, int> weights;
    for (const auto& group : Cell::Groups(qualityWeights, 2))
        weights.Set(Cell::Member<HeroQuality>(group[0]), Cell::Int(group[1]));

    for (const auto& group : Cell::Groups(row.HeroLv, 3)) {
        const HeroQuality quality = Cell::Member<HeroQuality>(group[0]);
        if (!weights.Contains(quality)) Cell::Refuse(group[0], "a quality that has a weight");
        if (robotHeroRandomDic.Contains(quality)) Cell::Refuse(row.HeroLv, "a list of different qualities");
        const RobotRandomHeroInfo info{quality, Cell::Int(group[1]), Cell::Int(group[2]), weights.At(quality)};
        robotHeroRandomDic.Set(quality, info);
        if (info.maxLevel < info.minLevel) Log::Error("MyError: 表中的数据有错误Id:{0}", Id);
    }
}

}  // namespace Orvane
