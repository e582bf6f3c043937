/*
 * Turns Random::Range into floats, ints and even shares.
 */
#include "core/util/random_utility.h"

#include <cmath>
#include <limits>

#include "platform/base/random.h"

namespace Orvane::RandomUtility {

// Draws one of 2^24 steps, a count a float holds exactly, from `a` to just below `b`. With `a`
// equal to `b` the answer is `a`.
float RandomFloat(float a, float b) {
    constexpr int kSteps = 1 << std::numeric_limits<float>::digits;
    const float value = Lerp(a, b, static_cast<float>(Random::Range(0, kSteps)) / kSteps);
    // Rounding can carry the last steps onto the bound.
    return value == b ? std::nextafter(b, a) : value;
}

int RandomInt(int min, int max) { return Random::Range(min, max); }

std::vector<int> DistributeN2M(int n, int m) {
    if (n < 1 || m < 1) return {};
    std::vector<int> shares(m, n / m);
    // 7 over 3 starts as 2, 2, 2, and the remainder of 1 makes it 3, 2, 2.
    for (int place = 0; place < n % m; ++place) ++shares[place];
    ShuffleList(shares);
    return shares;
}

}  // namespace Orvane::RandomUtility
