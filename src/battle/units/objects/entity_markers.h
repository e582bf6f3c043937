#pragma once

#include "battle/units/battle_entity.h"
#include "battle/units/payloads/payloads.h"

namespace Orvane {

class EntityUnitLogicBase;

// Marks the place that a tutorial step sends the player to. It takes no notice of the pause.
class EntityGuideCircle final : public EntityLogicWithLevelControl {
private:
    void OnShow(const Parcel& userData) override;
};

// A marker for a fallen hero, which is steered with its side and keeps a little way from the main hero.
class EntityDeathHero final : public BattleEntity<EntityDataDeathHero> {
public:
    EntityDeathHero() : BattleEntity("enemy") {}

    // Null when the side has none but the fallen one.
    EntityUnitLogicBase* GetMainHero() const;

private:
    void Advance(float seconds) override;
};

}  // namespace Orvane
