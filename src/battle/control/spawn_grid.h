#pragma once

#include <vector>

#include "platform/base/math.h"

namespace Orvane {

// The points at which armies may start: the cells of a grid over the map, column by column from the top left, less a
// block in the middle. `emptyShare` is how much of the grid is to stay unused.
std::vector<Vector2> SpawnGrid(Vector2 mapSize, int players, float emptyShare);

}  // namespace Orvane
