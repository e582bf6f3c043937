/*
 * Builds typed reward and division data from the text cells of table rows, parsing when a list or
 * view is made, so later reads need no parsing.
 */
#include "data/tables/progress_views.h"

#include "data/tables/cell_values.h"

namespace Orvane {

std::vector<RewardItemInfo> RewardItemInfo::ParseList(std::string_view text) {
    // What is no number throws even in a line that is left out.
    for (std::string_view line : Split(text, Cell::kListSeparator)) Cell::Ints(line, Cell::kGroupSeparator);
    std::vector<RewardItemInfo> rewards;
    for (const auto& line : Cell::Groups(text, 3))
        rewards.push_back({Cell::Int(line[0]), Cell::Int(line[1]), Cell::Int(line[2]), -1});
    return rewards;
}

std::string RewardItemInfo::ToString() const {
    return Format("type:{0}, subId:{1}, num:{2}, weight:{3}", type, subId, num, weight);
}

// The parsed members hide the base's columns of the same names, so the stored text is read through
// row.
DivisionData::DivisionData(const DRDivision& row)
    : DRDivision(row),
      BattleAward(RewardItemInfo::ParseList(row.BattleAward)),
      SlotUnlock(row.SlotUnlock.empty() ? std::vector<int>{} : Cell::Ints(row.SlotUnlock)),
      Map(Cell::Ints(row.Map)) {}

}  // namespace Orvane
