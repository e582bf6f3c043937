/*
 * Keeps units and enemies in two separate sets of views, so the same id can stand for one of each.
 * Both are filled in OnLoad and emptied in ForgetViews, after which lookups find nothing.
 */
#pragma once

#include <vector>

#include "data/managers/content_manager.h"
#include "data/tables/unit_views.h"

namespace Orvane {

// The combat profiles of units and enemies.
class DataUnit final : public TableManager<DRUnit, DREnemy> {
public:
    const UnitData* GetUnitData(int id) const { return units_.Find(id); }
    const EnemyData* GetEnemyData(int id) const { return enemies_.Find(id); }
    const Views<UnitData>& GetAllUnitData() const { return units_; }
    std::vector<const EnemyData*> GetAllEnemyData() const { return enemies_.All(); }

private:
    void OnLoad() override;
    void ForgetViews() override;

    Views<UnitData> units_;
    Views<EnemyData> enemies_;
};

}  // namespace Orvane
