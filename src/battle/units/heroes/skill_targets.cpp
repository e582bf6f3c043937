/*
 * Picks the units that a skill affects, by scanning the battle's units and leaving out the
 * caster's own side. The area searches share one loop and differ only in the test they pass to it,
 * while the touch test starts from a single body and remembers whom it has already returned.
 */
#include "battle/units/heroes/skill_targets.h"

#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/util/my_handle_utility.h"
#include "platform/base/random.h"
#include "platform/engine/trigger.h"

namespace Orvane {

SkillRectangle::SkillRectangle(Vector2 origin, Vector3 aim, float length, float width) {
    // For origin (0, 0), no turn, length 4 and width 2, the corners are a (0, 1), b (0, -1), c (4,
    // -1) and d (4, 1), so they run round the outline in order.
    const Vector2 ahead = Rotated({length, 0}, aim.y + aim.z), left = Rotated({0, width / 2}, aim.y + aim.z);
    a = origin + left;
    b = origin - left;
    c = b + ahead;
    d = a + ahead;
}

bool SkillRectangle::Contains(Vector2 point) const { return MyHandleUtility::IsPointInRectangle(point, a, b, c, d); }

Vector2 SkillRectangle::NearestOnFarEdge(Vector2 point) const { return MyHandleUtility::ProjectPointLine(point, c, d); }

template <class Test>
void SkillTargets::FindEnemies(const LevelControl& level, int ownSide, Test isChosen) {
    // Each search starts afresh, so an empty result never leaves the previous cast's units behind.
    units_.clear();
    for (const auto& [id, unit] : level.allUnits)
        if (unit->SideId() != ownSide && isChosen(*unit)) units_.emplace_back(unit);
}

void SkillTargets::FindEnemiesInside(const LevelControl& level, int ownSide, const SkillRectangle& rectangle) {
    FindEnemies(level, ownSide, [&](const EntityUnitLogicBase& unit) { return rectangle.Contains(unit.Position()); });
}

void SkillTargets::FindEnemiesInRange(const LevelControl& level, int ownSide, Vector2 centre, float range) {
    FindEnemies(level, ownSide,
                [&](const EntityUnitLogicBase& unit) { return unit.EdgeDistanceFrom(centre) <= range; });
}

EntityUnitLogicBase& SkillTargets::PickAtRandom() const {
    return *units_[Random::Range(0, static_cast<int>(units_.size()))];
}

EntityUnitLogicBase* TouchedUnits::FirstTouch(const LevelControl& level, int ownSide, const Trigger& body) {
    auto* unit = body.Object().GetInParents<EntityUnitLogicBase>();
    // A recruit has a body one frame before the battle knows of it, and cannot be hurt until then.
    if (!unit || unit->SideId() == ownSide || !level.allUnits.Contains(unit->Id())) return nullptr;
    // The id stays listed until Clear, so a unit that leaves the trigger and comes back is not
    // returned again.
    if (std::find(entityIds_.begin(), entityIds_.end(), unit->Id()) != entityIds_.end()) return nullptr;
    entityIds_.push_back(unit->Id());
    return unit;
}

}  // namespace Orvane
