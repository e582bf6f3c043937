/*
 * Builds the battlefield views from their table and serves them by id or as a list. As OnUnload
 * does nothing, lookups keep answering after an unload.
 */
#pragma once

#include <vector>

#include "data/managers/content_manager.h"
#include "data/tables/battle_views.h"

namespace Orvane {

// The battlefields.
class DataMap final : public TableManager<DRMap> {
public:
    const MapData* GetMapData(int id) const { return maps_.Find(id); }
    std::vector<const MapData*> GetAllMapData() const { return maps_.All(); }

private:
    void BuildViews() override { maps_.BuildFrom(Table<DRMap>()); }
    void OnUnload() override {}  // the table and views stay

    Views<MapData> maps_;
};

}  // namespace Orvane
