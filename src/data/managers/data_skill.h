/*
 * Builds the skill views from their table and serves them until ForgetViews clears them.
 */
#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/hero_views.h"

namespace Orvane {

// The heroes' skills and the army's.
class DataSkill final : public TableManager<DRSkill> {
public:
    // A missing skill is logged and still returned as null.
    const SkillData* GetSkillData(int id) const { return LoggedIfMissing(skills_.Find(id), id); }
    const Views<SkillData>& GetAllSkillData() const { return skills_; }

private:
    void BuildViews() override { skills_.BuildFrom(Table<DRSkill>()); }
    void ForgetViews() override { skills_.Clear(); }

    Views<SkillData> skills_;
};

}  // namespace Orvane
