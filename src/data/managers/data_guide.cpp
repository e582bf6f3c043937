/*
 * Loads the hints and derives two indexes from them, the ids of each group and the group before
 * it. ForgetViews leaves both indexes standing, so OnLoad empties them before filling.
 */
#include "data/managers/data_guide.h"

#include <algorithm>

namespace Orvane {

int DataGuide::GetGuideIdByGroupIndex(int groupId, int index) const {
    const std::vector<int>* group = GetGroup(groupId);
    return group && index >= 0 && index < std::ssize(*group) ? (*group)[index] : 0;
}

const GuideData* DataGuide::GetGuideDataByGroupIndex(int groupId, int index) const {
    const int id = GetGuideIdByGroupIndex(groupId, index);
    return id > 0 ? GetGuideData(id) : nullptr;
}

void DataGuide::OnLoad() {
    if (!Service<DataTables>().HasDataTable<DRGuide>()) throw FrameworkException("Can not get data table DRGuide");
    guides_.BuildFrom(TakeTable<DRGuide>());
    groups_.Clear();
    previousGroups_.Clear();
    for (const auto& [id, guide] : guides_) {
        groups_[guide.Group].push_back(id);
        // The first row of a group decides its predecessor; later rows are ignored.
        if (!previousGroups_.Contains(guide.Group)) previousGroups_.Set(guide.Group, guide.PrevGroup);
    }
    // Rows may come in any order, but an index counts by id.
    for (auto& entry : groups_) std::sort(entry.second.begin(), entry.second.end());
}

}  // namespace Orvane
