#include "platform/engine/render/standing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/renderer.h"

namespace Orvane {
namespace {

// Beyond this from the origin a box is looked at every frame instead, and a view is taken to end here.
constexpr float kFarthest = 1 << 20;

// Signed cells, in the order of their places, for one half of a key.
std::uint64_t CellCoordinate(float place, float size) {
    const float cell = place == place ? std::floor(std::clamp(place, -kFarthest, kFarthest) / size) : 0;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(cell)) ^ 0x8000'0000u;
}

bool IsNear(float place) { return std::abs(place) <= kFarthest; }

}  // namespace

std::uint64_t StandingRenderers::KeyOf(Vector2 corner) {
    return CellCoordinate(corner.x, kSize) << 32 | CellCoordinate(corner.y, kSize);
}

Renderer* StandingRenderers::Next(const Renderer& renderer) { return renderer.standingNext_; }

std::vector<StandingRenderers::Cell>::const_iterator StandingRenderers::FirstFrom(std::uint64_t key) const {
    return std::lower_bound(cells_.begin(), cells_.end(), key,
                            [](const Cell& cell, std::uint64_t wanted) { return cell.key < wanted; });
}

bool StandingRenderers::Add(Renderer& renderer, const Rect& box) {
    if (!IsNear(box.x) || !IsNear(box.y) || !(box.width <= kSize) || !(box.height <= kSize)) return false;
    const std::uint64_t key = KeyOf(box.Min());
    auto cell = cells_.begin() + (FirstFrom(key) - cells_.begin());
    if (cell == cells_.end() || cell->key != key) cell = cells_.insert(cell, {key, nullptr});
    renderer.standingBox_ = box;
    renderer.standingPrev_ = nullptr;
    renderer.standingNext_ = cell->first;
    if (cell->first) cell->first->standingPrev_ = &renderer;
    cell->first = &renderer;
    return true;
}

void StandingRenderers::Remove(Renderer& renderer) {
    if (renderer.standingNext_) renderer.standingNext_->standingPrev_ = renderer.standingPrev_;
    if (renderer.standingPrev_) {
        renderer.standingPrev_->standingNext_ = renderer.standingNext_;
    } else {
        const auto cell = cells_.begin() + (FirstFrom(KeyOf(renderer.standingBox_.Min())) - cells_.begin());
        cell->first = renderer.standingNext_;
    }
    renderer.standingNext_ = renderer.standingPrev_ = nullptr;
}

}  // namespace Orvane
