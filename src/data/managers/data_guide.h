#pragma once

#include <vector>

#include "data/managers/content_manager.h"
#include "data/tables/progress_views.h"

namespace Orvane {

// Tutorial hints, in groups that follow one another. Within a group they go by id.
class DataGuide final : public TableManager<DRGuide> {
public:
    const GuideData* GetGuideData(int id) const { return guides_.Find(id); }
    // The ids.
    std::vector<int> GetAllData() const { return guides_.Keys(); }
    // Null for an unknown group.
    const std::vector<int>* GetGroup(int groupId) const { return groups_.Find(groupId); }
    // 0 when there is no such hint.
    int GetGuideIdByGroupIndex(int groupId, int index) const;
    const GuideData* GetGuideDataByGroupIndex(int groupId, int index) const;
    // -1 for an unknown group.
    int GetPrevGroup(int groupId) const { return previousGroups_.ValueOr(groupId, -1); }

private:
    void OnLoad() override;
    void ForgetViews() override { guides_.Clear(); }

    Views<GuideData> guides_;
    OrderedMap<int, std::vector<int>> groups_;
    OrderedMap<int, int> previousGroups_;
};

}  // namespace Orvane
