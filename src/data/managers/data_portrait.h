/*
 * Builds the avatar views from their table and serves them until ForgetViews clears them.
 */
#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/battle_views.h"

namespace Orvane {

// The robots' avatars.
class DataPortrait final : public TableManager<DRPortrait> {
public:
    // An unknown id is logged as well as answered with null.
    const PortraitData* GetPortraitData(int id) const { return LoggedIfMissing(portraits_.Find(id), id); }
    const Views<PortraitData>& GetAllPortraitData() const { return portraits_; }

private:
    void BuildViews() override { portraits_.BuildFrom(Table<DRPortrait>()); }
    void ForgetViews() override { portraits_.Clear(); }

    Views<PortraitData> portraits_;
};

}  // namespace Orvane
