#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

// How skills find whom they hit.
namespace Orvane {

class EntityUnitLogicBase;
class LevelControl;
class Trigger;

// The ground that an aimed skill covers: its near edge AB runs through the hero, and its far edge is CD.
struct SkillRectangle {
    // `aim` is a turn on the plane, or the half turn about y of a hero who faces left.
    SkillRectangle(Vector2 origin, Vector3 aim, float length, float width);

    // Its edges are outside.
    bool Contains(Vector2 point) const;
    Vector2 NearestOnFarEdge(Vector2 point) const;
    Vector2 MiddleOfFarEdge() const { return (c + d) / 2; }

    Vector2 a, b, c, d;
};

// The units that one cast has chosen, in the battle's order. A hit can wipe out a whole army, so whoever walks them
// while dealing damage finds some empty. Kept between casts for its memory.
class SkillTargets {
public:
    // Those of other sides whose centre is inside.
    void FindEnemiesInside(const LevelControl& level, int ownSide, const SkillRectangle& rectangle);
    // Those of other sides whose edge is that near.
    void FindEnemiesInRange(const LevelControl& level, int ownSide, Vector2 centre, float range);

    bool IsEmpty() const { return units_.empty(); }
    // Any of them, however often it was picked before. There must be one, and none may have fallen since.
    EntityUnitLogicBase& PickAtRandom() const;

    auto begin() const { return units_.begin(); }
    auto end() const { return units_.end(); }

private:
    template <class Test>
    void FindEnemies(const LevelControl& level, int ownSide, Test isChosen);

    std::vector<Ref<EntityUnitLogicBase>> units_;
};

// The enemies that a skill's trigger has touched, so that it affects each only once.
class TouchedUnits {
public:
    void Clear() { entityIds_.clear(); }
    // The enemy whose body that is, the first time; otherwise null.
    EntityUnitLogicBase* FirstTouch(const LevelControl& level, int ownSide, const Trigger& body);

private:
    std::vector<int> entityIds_;
};

}  // namespace Orvane
