#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace Orvane {

class Renderer;

// The renderers that stand still, by the cell of the world that holds the lower left corner of their boxes, so that a
// frame looks only at those near the camera's view rather than at every tree of the map. A box is no wider or taller
// than a cell, so one that overlaps the view lies in a cell that the view covers, or in one just left of or below it.
//
// The cells are kept in order in one list, and each holds a chain both ways through the entries of its renderers in
// another, whose free entries are used again: standing and moving on costs no allocation once a map's cells are known,
// nor a walk along a cell crowded by a battle, and a renderer keeps no more than the number of its entry.
class StandingRenderers {
public:
    static constexpr int kNone = -1;

    // The entry's number; kNone, keeping nothing, when the box is too large or too far out to be kept by cells.
    int Add(Renderer& renderer, const Rect& box);
    void Remove(int entry);

    // Each whose box overlaps `view`, once, with that box, in no particular order.
    template <class Visit>
    void ForEachIn(const Rect& view, Visit&& visit) const;

private:
    static constexpr float kSize = 16;  // of a cell; a view covers a few
    static constexpr std::uint64_t kRowMask = 0xffff'ffff;

    struct Cell {
        std::uint64_t key;
        int first;
    };
    struct Entry {
        Renderer* renderer;
        Rect box;        // in the world
        int next, last;  // in the cell (next also among the free); a cell's first has none before it
    };

    // By column, then row, so that the cells of a column lie together.
    static std::uint64_t KeyOf(Vector2 corner);
    std::vector<Cell>::iterator CellOf(std::uint64_t key);
    std::vector<Cell>::const_iterator FirstFrom(std::uint64_t key) const;

    std::vector<Cell> cells_;  // by key; an empty one stays
    std::vector<Entry> entries_;
    int free_ = kNone;
};

template <class Visit>
void StandingRenderers::ForEachIn(const Rect& view, Visit&& visit) const {
    const auto visitCell = [&](const Cell& cell) {
        for (int at = cell.first; at != kNone; at = entries_[at].next)
            if (entries_[at].box.Overlaps(view)) visit(*entries_[at].renderer);
    };
    const std::uint64_t low = KeyOf(view.Min() - Vector2{kSize, kSize}), high = KeyOf(view.Max());
    const std::uint64_t columns = (high >> 32) - (low >> 32) + 1;
    // A view wider than all that is kept looks at every cell.
    if (columns * 2 > cells_.size()) {
        for (const Cell& cell : cells_)
            if ((cell.key & kRowMask) >= (low & kRowMask) && (cell.key & kRowMask) <= (high & kRowMask) &&
                cell.key >> 32 >= low >> 32 && cell.key >> 32 <= high >> 32)
                visitCell(cell);
        return;
    }
    for (std::uint64_t column = low >> 32; column <= high >> 32; ++column) {
        const std::uint64_t last = column << 32 | (high & kRowMask);
        for (auto cell = FirstFrom(column << 32 | (low & kRowMask)); cell != cells_.end() && cell->key <= last; ++cell)
            visitCell(*cell);
    }
}

}  // namespace Orvane
