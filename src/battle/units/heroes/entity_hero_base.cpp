/*
 * Sorts a hero's skills by what sets them off and supplies the aim, the target search and the
 * damage that a cast needs. At the start each usable skill is paired with a member function and
 * put in the list for its kind of cooldown; the helpers below serve the casts themselves. Both
 * enemy searches fill the same list, so a cast has to finish with one result before it asks for
 * another.
 */
#include "battle/units/heroes/entity_hero_base.h"

#include "battle/control/level_control.h"
#include "data/managers/data_skill.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {

void EntityHeroBase::Begin() {
    EntityUnitLogicBase::Begin();
    constexpr std::array kActions{&EntityUnitLogicBase::UseSkill1, &EntityUnitLogicBase::UseSkill2,
                                  &EntityUnitLogicBase::UseSkill3};
    const std::vector<int>& skillIds = Stats().HeroTableData->SkillIds;
    // A skill's place in the row picks its action, whatever is absent before it: if the second has
    // no entry, the third still gets UseSkill3. Ids after the third are ignored.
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

const SkillData& EntityHeroBase::SkillRow(int skillId) { return GetData<DataSkill>().GetAllSkillData().At(skillId); }

// The table holds percent, so 200 gives a rate of 2.
float EntityHeroBase::DamageRateOf(const SkillData& skill) { return skill.EffectMainValue.at(0) / 100; }

DamageContext EntityHeroBase::SkillDamage(float rate) const {
    DamageContext hit;
    hit.SetSourceInfo(Stats(), rate, SideId());
    hit.AddTag(DamageTag::BySkill);
    return hit;
}

Vector3 EntityHeroBase::AimRotation() {
    UpdateTargetEntity();
    const EntityUnitLogicBase* target = TryGetTargetEntity();
    // With a target the result is a turn about z, measured from the x axis. The fallback may hold
    // a turn about y instead, which is why SkillRectangle adds the two.
    if (!target) return unitSkeleton->Object().LocalRotation();
    return {0, 0, SignedAngle({1, 0}, target->Position() - Position())};
}

const SkillTargets& EntityHeroBase::EnemiesInside(const SkillRectangle& rectangle) {
    targets_.FindEnemiesInside(*levelControl, SideId(), rectangle);
    return targets_;
}

const SkillTargets& EntityHeroBase::EnemiesInRange(float range) {
    targets_.FindEnemiesInRange(*levelControl, SideId(), Position(), range);
    return targets_;
}

}  // namespace Orvane
