#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/battle_views.h"

namespace Orvane {

// Neutral monsters and bosses, and the buffs that an army can get.
class DataNeuts final : public TableManager<DRNeuts, DRBattleBuff> {
public:
    const NeutsData* GetNeutsData(int id) const { return monsters_.Find(id); }
    const BattleBuffData* GetBattleBuffData(int id) const { return buffs_.Find(id); }
    const Views<NeutsData>& GetAllNeutsData() const { return monsters_; }

private:
    void OnLoad() override;
    void ForgetViews() override;

    Views<NeutsData> monsters_;
    Views<BattleBuffData> buffs_;
};

}  // namespace Orvane
