/*
 * Cuts a map centred on the origin into a grid of cells and returns the centres of those outside
 * the central block.
 */
#include "battle/control/spawn_grid.h"

namespace Orvane {
namespace {

// The middle two of an even count, or three of an odd one.
bool IsCentral(int index, int count) {
    return index >= (count - count % 2 - 2) / 2 && index < (count + count % 2 + 2) / 2;
}

float CentreOfCell(int index, int count, float length) {
    // With length 10 and 4 cells, index 0 gives 2.5 * (0 - 1.5) = -3.75.
    return length / static_cast<float>(count) * (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f);
}

}  // namespace

std::vector<Vector2> SpawnGrid(Vector2 mapSize, int players, float emptyShare) {
    // For 12 players and a share of 0.2 this is sqrt(16 / 0.8) = 4.47, so 4 rows and 5 columns;
    // less the central 2 by 3, 14 points remain. The share must be below 1.
    const float side = std::sqrt(static_cast<float>(players + 4) / (1 - emptyShare));
    const int rows = static_cast<int>(side), columns = static_cast<int>(std::ceil(side));
    std::vector<Vector2> points;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (!IsCentral(column, columns) || !IsCentral(row, rows))
                points.emplace_back(CentreOfCell(column, columns, mapSize.x), -CentreOfCell(row, rows, mapSize.y));
    return points;
}

}  // namespace Orvane
