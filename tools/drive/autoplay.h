#pragma once

namespace Orvane {
class LevelControl;
}

namespace Orvane::Drive {

class Driver;

// The controller of the level scene; null until the game has got there.
LevelControl* FindLevel();

// Plays the running battle as a sensible player would, through the pointer alone, until it ends or the time is up. A
// battle that is about to start is waited for.
void Autoplay(Driver& driver, float seconds);

}  // namespace Orvane::Drive
