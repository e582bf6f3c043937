#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace Orvane {

// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    // From 0 to 1, both included.
    float Value();
    // `max` is included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state_;
};

// The game's one seeded stream. What is only for show, and may be skipped, draws from a stream of its own.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vector2 InsideUnitCircle();
}  // namespace Random

}  // namespace Orvane
