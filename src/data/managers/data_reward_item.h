#pragma once

#include <vector>

#include "data/managers/content_manager.h"
#include "data/tables/progress_views.h"

namespace Orvane {

// The kinds of things that a reward can pay.
class DataRewardItem final : public TableManager<DRRewardItem> {
public:
    const RewardItemData* GetRewardItemData(int id) const { return items_.Find(id); }
    // The one row that a reward line stands for. Null, with an error, when there is none or there are several.
    const RewardItemData* GetRewardItemData(int type, int subId) const;
    std::vector<const RewardItemData*> GetAllRewardItemData() const { return items_.All(); }

private:
    void BuildViews() override { items_.BuildFrom(Table<DRRewardItem>()); }
    void ForgetViews() override { items_.Clear(); }

    Views<RewardItemData> items_;
};

}  // namespace Orvane
