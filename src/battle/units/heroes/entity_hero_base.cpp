#include "battle/units/heroes/entity_hero_base.h"

#include "battle/control/level_control.h"
#include "data/tables/hero_views.h"

namespace Orvane {

void EntityHeroBase::Begin() {
    EntityUnitLogicBase::Begin();
    constexpr std::array kActions{&EntityUnitLogicBase::UseSkill1, &EntityUnitLogicBase::UseSkill2,
                                  &EntityUnitLogicBase::UseSkill3};
    const std::vector<int>& skillIds = Stats().HeroTableData->SkillIds;
    for (std::size_t i = 0; i < std::min(skillIds.size(), kActions.size()); ++i) {
        const CurrentBattleSkillInfo* entry = Stats().FindSkill(skillIds[i]);
        if (entry && entry->skillData) RegisterSkill(*entry->skillData, kActions[i]);
    }
}

void EntityHeroBase::RegisterSkill(const SkillData& skill, void (EntityUnitLogicBase::*action)()) {
    const Executor executor{static_cast<float>(skill.CoolDownValue), action};
    switch (skill.CoolDownType) {
        case SkillCoolDownType::time: return timeExecutor.push_back(executor);
        case SkillCoolDownType::rage: return rageExecutor.push_back(executor);
        case SkillCoolDownType::Hit: return beHitExecutor.push_back(executor);
        case SkillCoolDownType::Attack: return atkExecutor.push_back(executor);
        case SkillCoolDownType::none: return;
    }
}

Vector2 EntityHeroBase::GetPreparePos() {
    if (!HasArrived()) return Position();
    return *side_->GetSideCenter() + levelControl->CalculateHeroFormation(camp_->CampNumber, side_->Camps.Size());
}

}  // namespace Orvane
