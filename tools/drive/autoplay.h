#pragma once

#include <string_view>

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

// Steers and fights as the tutorial battle's steps ask, until the step of that number has begun.
void Obey(Driver& driver, int step, float patience);
// The same for a second or so, whatever the step.
void SteerAsPupil(Driver& driver);
// Waits until the tutorial's finger points at what the path names, and taps where its tip is.
void Follow(Driver& driver, std::string_view path, float patience);

}  // namespace Orvane::Drive
