#pragma once

#include <vector>

#include "platform/base/math.h"

namespace Orvane {

class EntityUnitLogicBase;
class Side;

// Finds which unit of a side an enemy goes for. Hundreds of enemies ask in every frame while nobody moves, so it lays
// the side's soldiers out in a flat list once and searches that until one of them moves, joins or falls.
class VictimFinder {
public:
    void Invalidate() { stale_ = true; }
    // The soldier whose edge is nearest, or when there are none the nearest hero; of equals the first. May be null.
    EntityUnitLogicBase* NearestTo(Vector2 point, const Side& side);

private:
    struct Candidate {
        Vector2 position;
        float radius;
        EntityUnitLogicBase* unit;
    };

    void List(const Side& side);

    std::vector<Candidate> candidates_;
    bool stale_ = true;
};

}  // namespace Orvane
