/*
 * Builds the function views from their table and serves them by id or as a whole until ForgetViews
 * clears them.
 */
#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/progress_views.h"

namespace Orvane {

// The menu functions that unlock, with their rewards.
class DataFunction final : public TableManager<DRFunction> {
public:
    // Unlike LoggedIfMissing lookups, an unknown id passes silently.
    const FunctionData* GetFunctionData(int id) const { return functions_.Find(id); }
    const Views<FunctionData>& GetAllData() const { return functions_; }

private:
    void BuildViews() override { functions_.BuildFrom(Table<DRFunction>()); }
    void ForgetViews() override { functions_.Clear(); }

    Views<FunctionData> functions_;
};

}  // namespace Orvane
