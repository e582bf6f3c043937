/*
 * Draws repeatable pseudo-random numbers. The draws all come down to Next(), which moves the state
 * on by one step, and the Random functions forward to the one stream kept as a service, so a
 * result depends on the seed and on how many draws came before it.
 */
#include "platform/base/random.h"

#include "platform/base/service.h"

namespace Orvane {

// A Weyl sequence through a 64-bit mixer: tiny, quick and good from any seed.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBull;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int kBits = 24;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes the largest draw,
    // 16777215, give exactly 1.
    return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

int RandomStream::Range(int min, int max) {
    // Returns without a draw, so the stream stays where it was.
    if (max <= min) return min;
    // Widened before subtracting, since the span of the full int range, 4294967295, does not fit
    // an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vector2 RandomStream::InsideUnitCircle() {
    for (;;) {
        // Points in the corners of the square are thrown away, so the number of draws varies from
        // call to call.
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) { Service<RandomStream>() = RandomStream(seed); }
float Random::Value() { return Service<RandomStream>().Value(); }
float Random::Range(float min, float max) { return Service<RandomStream>().Range(min, max); }
int Random::Range(int min, int max) { return Service<RandomStream>().Range(min, max); }
Vector2 Random::InsideUnitCircle() { return Service<RandomStream>().InsideUnitCircle(); }

}  // namespace Orvane
