#pragma once

#include <utility>
#include <vector>

// Draws from the game's seeded generator.
namespace Orvane::RandomUtility {

// These two leave out their upper bound.
float RandomFloat(float a, float b);
int RandomInt(int min, int max);

// `m` shares of `n` that differ by at most one, the larger ones at random places. None unless both are positive.
std::vector<int> DistributeN2M(int n, int m);

template <class T>
void ShuffleList(std::vector<T>& list) {
    using std::swap;
    for (int n = static_cast<int>(list.size()); n > 1; --n) swap(list[RandomInt(0, n)], list[n - 1]);
}

}  // namespace Orvane::RandomUtility
