#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/progress_views.h"

namespace Orvane {

// The ladder of divisions, from the bottom, and the battle slots that they open.
class DataDivision final : public TableManager<DRDivision> {
public:
    const DivisionData* GetDivisionData(int id) const { return LoggedIfMissing(divisions_.Find(id), id); }
    const Views<DivisionData>& GetAllDivisionData() const { return divisions_; }
    // The division that opens this slot, counted from 1.
    const DivisionData* GetSlotUnlockDivisionData(int slotId) const;
    // Slots 1 to the answer are open in that division.
    int GetSlotNumByDivisionId(int divisionId) const;

private:
    void BuildViews() override;
    void ForgetViews() override { divisions_.Clear(); }

    Views<DivisionData> divisions_;
    Views<DivisionData> openers_;  // by slot; copies, because they outlast an unload
};

}  // namespace Orvane
