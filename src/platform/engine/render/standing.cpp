/*
 * Files standing renderers by the grid cell of their box's Min corner. Cells are sorted by key,
 * and each heads a doubly linked list of entries, joined by index. Vacant entries form a list from
 * free_ and are used again, so an entry's number holds until it is removed.
 */
#include "platform/engine/render/standing.h"

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

// Beyond this from the origin a box is looked at every frame instead, and a view is taken to end here.
constexpr float kFarthest = 1 << 20;

// Signed cells, in the order of their places, for one half of a key.
std::uint64_t CellCoordinate(float place, float size) {
    // Only NaN differs from itself; it goes to cell 0, since casting it to an integer is
    // undefined.
    const float cell = place == place ? std::floor(std::clamp(place, -kFarthest, kFarthest) / size) : 0;
    // Flipping the top bit keeps signed order: cell -1 becomes 0x7FFFFFFF, just below cell 0 at
    // 0x80000000.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(cell)) ^ 0x8000'0000u;
}

bool IsNear(float place) { return std::abs(place) <= kFarthest; }

}  // namespace

std::uint64_t StandingRenderers::KeyOf(Vector2 corner) {
    return CellCoordinate(corner.x, kSize) << 32 | CellCoordinate(corner.y, kSize);
}

std::vector<StandingRenderers::Cell>::const_iterator StandingRenderers::FirstFrom(std::uint64_t key) const {
    return std::lower_bound(cells_.begin(), cells_.end(), key,
                            [](const Cell& cell, std::uint64_t wanted) { return cell.key < wanted; });
}

std::vector<StandingRenderers::Cell>::iterator StandingRenderers::CellOf(std::uint64_t key) {
    const auto cell = cells_.begin() + (FirstFrom(key) - cells_.cbegin());
    // Inserting shifts later cells, so no iterator may be kept across this call.
    return cell != cells_.end() && cell->key == key ? cell : cells_.insert(cell, {key, kNone});
}

int StandingRenderers::Add(Renderer& renderer, const Rect& box) {
    // Written as negations so that a NaN size is refused too.
    if (!IsNear(box.x) || !IsNear(box.y) || !(box.width <= kSize) || !(box.height <= kSize)) return kNone;
    const auto cell = CellOf(KeyOf(box.Min()));
    int entry = free_;
    if (entry == kNone) {
        entry = static_cast<int>(entries_.size());
        entries_.emplace_back();
    } else {
        free_ = entries_[entry].next;
    }
    entries_[entry] = {&renderer, box, cell->first, kNone};
    if (cell->first != kNone) entries_[cell->first].last = entry;
    cell->first = entry;
    return entry;
}

void StandingRenderers::Remove(int entry) {
    const Entry& leaving = entries_[entry];
    if (leaving.next != kNone) entries_[leaving.next].last = leaving.last;
    // Without an entry before it, this one is the head, so its cell must point to the next.
    if (leaving.last != kNone)
        entries_[leaving.last].next = leaving.next;
    else
        CellOf(KeyOf(leaving.box.Min()))->first = leaving.next;
    // Last, because `leaving` refers to this very slot.
    entries_[entry] = {nullptr, {}, free_, kNone};
    free_ = entry;
}

}  // namespace Orvane
