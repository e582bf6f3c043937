#pragma once

#include "battle/units/battle_entity.h"
#include "battle/units/payloads/payloads.h"

namespace Orvane {

class Side;
class SkeletonRenderer;

// A pile of free soldiers, which join the first army to come near.
class EntityFreeUnit final : public BattleEntity<EntityDataFreeUnit> {
public:
    EntityFreeUnit() : BattleEntity("enemy") {}

    // Hands the pile to a side, whose smallest camps get the most.
    void SetSide(int side);

private:
    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void Advance(float seconds) override;
    void SetClockRate(float rate) override;
    void ShareOut(const Side& side, int count, Vector2 position);

    SkeletonRenderer* unitSkeleton = nullptr;
};

}  // namespace Orvane
