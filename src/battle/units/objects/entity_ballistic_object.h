#pragma once

#include "battle/units/battle_entity.h"
#include "battle/units/payloads/payloads.h"

namespace Orvane {

// A ranged unit's shot. It flies straight to where its target stood at the launch, and hits that target when it passes
// through its body or when the flight is over, wherever the target is by then.
class EntityBallisticObject final : public BattleEntity<EntityDataBallisticObject> {
public:
    EntityBallisticObject() : BattleEntity("Ballistic object") {}

private:
    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void Advance(float seconds) override;
    void BallisticObjectHit();

    SceneObject* ballisticSkeleton = nullptr;
    // Its tail and its tip. A round shot has neither, and is not turned.
    SceneObject *startPoint = nullptr, *endPoint = nullptr;
    Vector2 velocity;
    float allFlyTime = 0, hasFlownTime = 0;
};

}  // namespace Orvane
