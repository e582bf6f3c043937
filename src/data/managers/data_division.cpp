/*
 * Indexes the divisions by the slots they open.
 */
#include "data/managers/data_division.h"

namespace Orvane {

const DivisionData* DataDivision::GetSlotUnlockDivisionData(int slotId) const {
    return LoggedIfMissing(openers_.Find(slotId), slotId);
}

// If divisions 1, 3 and 5 open slots 1, 2 and 3, division 4 gives 2. This relies on both ids
// rising together.
int DataDivision::GetSlotNumByDivisionId(int divisionId) const {
    int slots = openers_.IsEmpty() ? 0 : openers_.begin()->first;
    for (const auto& [slotId, division] : openers_) {
        if (division.Id > divisionId) break;
        slots = slotId;
    }
    return slots;
}

void DataDivision::BuildViews() {
    divisions_.BuildFrom(Table<DRDivision>());
    // ForgetViews leaves this map filled, so a reload must empty it.
    openers_.Clear();
    for (const auto& entry : divisions_)
        for (int slotId : entry.second.SlotUnlock) openers_.Add(slotId, entry.second);
}

}  // namespace Orvane
