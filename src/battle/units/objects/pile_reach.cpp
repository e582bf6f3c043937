#include "battle/units/objects/pile_reach.h"

#include <algorithm>

#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "platform/engine/engine.h"

namespace Orvane {
namespace {

constexpr float kCellSize = 2;
// Cells beyond this many from the centre of the map hold whatever lies past them.
constexpr float kCellLimit = 1 << 12;
// Wider than the reach that a pile measures, by more than rounding could take.
constexpr float kReachSlack = 0.01f;

// Signed cells, in the order of their places, for the upper or the lower half of a key.
std::uint64_t CellCoordinate(float place) {
    const float cell = place == place ? std::clamp(std::floor(place / kCellSize), -kCellLimit, kCellLimit) : 0;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(cell)) ^ 0x8000'0000u;
}

}  // namespace

std::uint64_t PileReach::CellOf(Vector2 position) {
    return CellCoordinate(position.y) << 32 | CellCoordinate(position.x);
}

void PileReach::Add(int pileId, Vector2 position) {
    const Entry entry{CellOf(position), pileId, position};
    const auto place = std::lower_bound(piles_.begin(), piles_.end(), entry, [](const Entry& a, const Entry& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.id < b.id;
    });
    piles_.insert(place, entry);
    frame_ = -1;
}

void PileReach::Remove(int pileId) {
    std::erase_if(piles_, [pileId](const Entry& entry) { return entry.id == pileId; });
    frame_ = -1;
}

void PileReach::Clear() {
    piles_.clear();
    near_.clear();
    frame_ = -1;
}

bool PileReach::MayReach(int pileId) {
    if (frame_ != Time::Frame()) LookUp();
    return std::binary_search(near_.begin(), near_.end(), pileId);
}

// Each army's reach as its piles measure it (EntityFreeUnit::Advance), widened to an upright square, and looked up row
// by row of cells.
void PileReach::LookUp() {
    frame_ = Time::Frame();
    near_.clear();
    if (piles_.empty()) return;
    const float range = Balance::Number("battle_magnet_range");
    for (const auto& [sideId, side] : level_.dicSides) {
        const std::optional<Vector2> centre = side->GetSideCenter();
        if (!centre) continue;
        const float reach = side->GetSideRadius() + range + kReachSlack;
        const Vector2 corner{reach, reach};
        const std::uint64_t low = CellOf(*centre - corner), high = CellOf(*centre + corner);
        constexpr std::uint64_t kColumns = 0xffff'ffff;
        for (std::uint64_t row = low >> 32; row <= high >> 32; ++row) {
            const std::uint64_t first = row << 32 | (low & kColumns), last = row << 32 | (high & kColumns);
            auto pile = std::lower_bound(piles_.begin(), piles_.end(), first,
                                         [](const Entry& entry, std::uint64_t cell) { return entry.cell < cell; });
            for (; pile != piles_.end() && pile->cell <= last; ++pile) {
                const Vector2 offset = pile->position - *centre;
                if (std::abs(offset.x) <= reach && std::abs(offset.y) <= reach) near_.push_back(pile->id);
            }
        }
    }
    std::sort(near_.begin(), near_.end());
}

}  // namespace Orvane
