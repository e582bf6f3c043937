#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/progress_rows.h"

// The views of divisions, rewards, functions and guides; hero_views.h says what a view is.
namespace Orvane {

// The kinds of reward, as RewardItem rows and reward lines number them.
namespace RewardType {
inline constexpr int kHeroCards = 2;        // of the hero that the line's sub id names
inline constexpr int kRandomHeroCards = 4;  // of heroes drawn from one quality
// Coins, diamonds, stamina and ad tickets: the row's id is the EnumRewardItem.
constexpr bool IsCounted(int type) { return type == 1 || type == 5 || type == 6; }
// Whether a line's sub id helps to find its row.
constexpr bool MatchesSubId(int type) { return type == 1 || type == kRandomHeroCards || type == 5; }
}  // namespace RewardType

// One line of a reward list.
struct RewardItemInfo {
    int type = 0, subId = 0, num = 0, weight = 0;

    // Reads "type_subId_num|...", giving each line the weight -1. A line that has not three numbers is logged as an
    // error and left out; a piece that is no number throws std::invalid_argument.
    static std::vector<RewardItemInfo> ParseList(std::string_view text);
    std::string ToString() const;
    bool operator==(const RewardItemInfo&) const = default;
};

struct DivisionData : DRDivision {
    explicit DivisionData(const DRDivision& row);

    std::vector<RewardItemInfo> BattleAward;
    std::vector<int> SlotUnlock;  // the battle slots, from 1, that this division opens; often none
    std::vector<int> Map;         // the maps that its battles are drawn from
};

struct RewardItemData : DRRewardItem {
    explicit RewardItemData(const DRRewardItem& row) : DRRewardItem(row) {}

    // Whether a reward line of this type and sub id may stand for this row.
    bool Matches(int type, int subId) const {
        return Type == type && (SubId == subId || !RewardType::MatchesSubId(type));
    }
};

using FunctionData = DRFunction;
using GuideData = DRGuide;

}  // namespace Orvane
