#pragma once

#include <optional>

#include "data/tables/battle_views.h"

namespace Orvane {
class LevelControl;
}

namespace Orvane::Drive {
class Driver;
}

namespace Orvane::Bench {

// A battle that never ends: twelve armies of five heroes fight in pairs, under the real HUD, and get back every soldier
// that they lose.
class Arena {
public:
    // Takes the game from its start to the first blows.
    Arena(Drive::Driver& driver, int units);

    // Before each frame: replaces the fallen, and keeps the heroes standing.
    void Sustain();
    int UnitsAlive() const;
    long HitsSoFar() const;

private:
    void StartBattle();
    void Muster();

    Drive::Driver& driver_;
    const int units_;
    LevelControl* level_ = nullptr;
    std::optional<MapData> map_;
    int frame_ = 0;
};

}  // namespace Orvane::Bench
