/*
 * Answers nearest-unit queries from a list of copied positions, radii and raw pointers, which List
 * rebuilds when it is stale. The list does not record its side, so one finder must serve one side,
 * and Invalidate must follow any change to the soldiers.
 */
#include "battle/control/victim_finder.h"

#include <limits>

#include "battle/control/side.h"
#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {

EntityUnitLogicBase* VictimFinder::NearestTo(Vector2 point, const Side& side) {
    if (stale_) List(side);
    EntityUnitLogicBase* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Candidate& candidate : candidates_) {
        // Skips the square root for units that cannot win: with a least of 3 and a radius of 1,
        // only those nearer than 4 go on.
        const float squared = (candidate.position - point).LengthSquared(), reach = least + candidate.radius;
        if (squared >= reach * reach) continue;
        const float distance = std::max(std::sqrt(squared) - candidate.radius, 0.f);
        if (distance >= least) continue;
        least = distance;
        nearest = candidate.unit;
    }
    return nearest;
}

void VictimFinder::List(const Side& side) {
    candidates_.clear();
    const auto add = [this](EntityUnitLogicBase* unit) {
        if (unit) candidates_.push_back({unit->Position(), unit->ignoreBodyDistance, unit});
    };
    for (const auto& [campId, camp] : side.Camps)
        for (const auto& [id, unit] : camp->Units) add(unit);
    // Heroes are few, and listed anew each time.
    stale_ = candidates_.empty();
    if (stale_)
        for (const auto& [campId, camp] : side.Camps) add(camp->Hero());
}

}  // namespace Orvane
