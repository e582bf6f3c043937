#pragma once

#include "battle/units/battle_entity.h"
#include "battle/units/payloads/payloads.h"

namespace Orvane {

class SkeletonRenderer;
class WorldText;

// An animation that plays once where something happened.
class EntityEffect final : public BattleEntity<EntityDataEffect> {
public:
    EntityEffect() : BattleEntity("Effect") {}

private:
    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void SetClockRate(float rate) override;

    SkeletonRenderer* effectSkeleton = nullptr;
};

// A number that rises from a unit that was hit or healed.
class EntityNumberWords final : public BattleEntity<EntityDataNumberWords> {
public:
    EntityNumberWords() : BattleEntity("NumberWords") {}

private:
    void OnInit(const Parcel& userData) override;
    void Begin() override;
    void Advance(float seconds) override;
    void SetClockRate(float rate) override;

    Animator* animator = nullptr;
    WorldText* numberText = nullptr;
    float lastDuration = 0;
};

}  // namespace Orvane
