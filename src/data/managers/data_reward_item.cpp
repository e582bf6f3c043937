/*
 * Finds the single reward row that matches a type and sub-id.
 */
#include "data/managers/data_reward_item.h"

#include "platform/base/log.h"

namespace Orvane {

const RewardItemData* DataRewardItem::GetRewardItemData(int type, int subId) const {
    // An unexpected type is only logged; the search still runs and may succeed.
    if (!RewardType::MatchesSubId(type) && type != RewardType::kHeroCards) Log::Error("MyError: 不正常的奖励物品类型");
    std::vector<const RewardItemData*> rows = items_.All();
    std::erase_if(rows, [&](const RewardItemData* row) { return !row->Matches(type, subId); });
    // Several matches count as a failure, just like none.
    if (rows.size() == 1) return rows.front();
    Log::Error("MyError: 未找到所需数据, Type:{0}, subId:{1}", type, subId);
    return nullptr;
}

}  // namespace Orvane
