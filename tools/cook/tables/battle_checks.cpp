/*
 * Checks the tables that a battle reads: maps, monsters, buffs, robot names, portraits, units and
 * enemies. Each row is turned into the view the game itself builds, which catches malformed cells,
 * and the limits and references are then tested on the view's values. References go through
 * Follow, which ties an id to a row of another table. The first fault throws, so the order of the
 * tests matters where one relies on another.
 */
#include <algorithm>
#include <cmath>

#include "cook/tables/content_checks.h"
#include "core/tables/resource_rows.h"
#include "data/tables/battle_views.h"
#include "data/tables/unit_views.h"

namespace Orvane::Cook {
namespace {

constexpr int kTutorialMap = 1001;
constexpr int kArmyColours = 12;
constexpr int kNoMonster = -1;

// The buffs that have a class, and how many groups of values each reads.
const OrderedMap<int, std::size_t> kBuffValuesRead = {{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1},
                                                      {201, 2}, {202, 2}, {203, 2}, {204, 2}, {301, 2}, {300202, 0}};
// The buffs whose every effect is on a value that the fight carries but never reads: a monster that dropped one would
// promise the player something that does not happen.
constexpr int kBuffsWithoutEffect[] = {101, 106, 201};

// The cells of the start grid, less its central block, which is two cells wide on an even side and three on an odd one.
int StartCells(const MapData& map) {
    // For 12 armies and a SpawnK of 0.5, the side is sqrt(16 / 0.5), about 5.66, which gives 5
    // rows and 6 columns. The central block is then 3 by 2, leaving 30 - 6 = 24 cells.
    const float side = std::sqrt((map.Player + 4) / (1 - map.SpawnK));
    const int rows = static_cast<int>(side), columns = static_cast<int>(std::ceil(side));
    return rows * columns - (2 + rows % 2) * (2 + columns % 2);
}

void CheckMap(const TableSet& tables, const DRMap& row) {
    const auto map = ViewOf<MapData>(tables, row);
    tables.Require(row, map.Size.first > 0 && map.Size.second > 0 && map.BattleTime > 0,
                   "Size and BattleTime must be above 0");
    tables.Require(row, map.Player >= 2 && map.Player <= kArmyColours,
                   Format("Player must be from 2 to {0}", kArmyColours));
    // This comes before StartCells, which divides by 1 - SpawnK and takes a root. The cell counts
    // in hundredths, the view in fractions.
    tables.Require(row, map.SpawnK >= 0 && map.SpawnK < 1, "SpawnK must be from 0 to 99");
    // Rounding the rows down and cutting out the centre can leave too few cells: 5 armies at a
    // SpawnK of 0 get a 3 by 3 grid, less a 3 by 3 block, so 0.
    tables.Require(row, StartCells(map) >= map.Player, "the start grid has no room for every army: raise SpawnK");
    tables.Require(row, map.ShrinkRatio.size() >= map.ShrinkTime.size(), "each ShrinkTime needs a ShrinkRatio");
    // Reading the list backwards turns "counts down" into "sorted upwards": 120, 60, 30 passes,
    // and so do equal neighbours. The first time is then the largest, so comparing it with
    // BattleTime covers the rest.
    tables.Require(
        row, map.ShrinkTime.front() <= map.BattleTime && std::is_sorted(map.ShrinkTime.rbegin(), map.ShrinkTime.rend()),
        "ShrinkTime must count down from the battle's seconds");
    for (const auto& boss : map.NenutsDefault) tables.Follow<DRNeuts>(row, boss.first);
    for (const auto& [id, weight] : map.NeutsWeight) {
        // An entry of -1 carries a weight but no monster, so there is no row to follow.
        if (id != kNoMonster) tables.Follow<DRNeuts>(row, id);
        tables.Require(row, weight >= 0, "a weight cannot be negative");
    }
    if (map.Id == kTutorialMap)
        tables.Require(row, map.FreeUnitLimit == 0 && map.NeutsLimit == 0, "the tutorial's map must refill nothing");
}

void CheckMonster(const TableSet& tables, const DRNeuts& row) {
    const auto monster = ViewOf<NeutsData>(tables, row);
    tables.Follow<DREntity>(row, monster.EntityId);
    tables.Require(row, monster.Hp > 0, "Hp must be above 0");
    // The view holds seconds and the cell thousandths: 999 is cut to 0 and fails, 1000 gives 1.
    tables.Require(row, monster.Interval > 0, "Interval is cut to whole seconds, so it must be at least 1000");
    const auto [least, most] = monster.FreeTroop;
    tables.Require(row, least >= 0 && least <= most, "FreeTroop must be the least and then the most");
    for (int buffId : monster.BattleBuff) {
        tables.Follow<DRBattleBuff>(row, buffId);
        tables.Require(row, std::ranges::count(kBuffsWithoutEffect, buffId) == 0,
                       Format("buff {0} changes nothing in battle, so no monster may drop it", buffId));
    }
}

void CheckBuffs(const TableSet& tables) {
    for (const DRBattleBuff* row : tables.Rows<DRBattleBuff>()) {
        // Find gives null for an id without a class. The Require that follows throws in that case,
        // so `*count` is only read when there is one.
        const std::size_t* count = kBuffValuesRead.Find(row->Id);
        tables.Require(*row, count, "no buff class has this id");
        // Extra groups are allowed. Buff 201 needs two, while 300202 reads none and passes with an
        // empty list.
        tables.Require(*row, ViewOf<BattleBuffData>(tables, *row).BuffValue.size() >= *count,
                       Format("the buff reads {0} groups of values", *count));
    }
    // The opposite direction: the loop above finds rows without a class, this one classes without
    // a row.
    for (int id : kBuffValuesRead.Keys())
        if (!tables.Find<DRBattleBuff>(id)) tables.Fail(DRBattleBuff::kTable, Format("buff {0} needs a row", id));
}

}  // namespace

void CheckBattleTables(const TableSet& tables) {
    // CheckMap applies the tutorial's rule only to rows that exist, so a missing row has to be
    // caught here.
    if (!tables.Find<DRMap>(kTutorialMap))
        tables.Fail(DRMap::kTable, Format("the tutorial needs row {0}", kTutorialMap));
    for (const DRMap* row : tables.Rows<DRMap>()) CheckMap(tables, *row);
    for (const DRNeuts* row : tables.Rows<DRNeuts>()) CheckMonster(tables, *row);
    CheckBuffs(tables);

    // The loop below would pass an empty table without a word.
    if (tables.Rows<DRRobotName>().empty()) tables.Fail(DRRobotName::kTable, "robots need at least one name");
    for (const DRRobotName* row : tables.Rows<DRRobotName>())
        tables.Follow<DRPortrait>(*row, ViewOf<RobotNameData>(tables, *row).PortraitId);
    // The views are dropped at once. Building them is the check, since ViewOf fails the row when a
    // cell does not parse.
    for (const DRPortrait* row : tables.Rows<DRPortrait>()) ViewOf<PortraitData>(tables, *row);
    for (const DRUnit* row : tables.Rows<DRUnit>()) ViewOf<UnitData>(tables, *row);
    for (const DREnemy* row : tables.Rows<DREnemy>()) ViewOf<EnemyData>(tables, *row);
}

}  // namespace Orvane::Cook
