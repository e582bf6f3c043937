#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace Orvane {

class LevelControl;

// Which piles of free soldiers an army may be near enough to take. Piles stand where they were shown and armies are
// few, so rather than every pile measuring every army in every frame, the armies' reach is looked up once a frame
// among the piles, kept in order of where they stand; only the piles found there measure. A pile that no army can
// reach costs a look at a short list.
//
// The armies do not move while the piles take their turns, one after another in their group; what changes them then
// is a pile being taken, which removes it here and so has the reach looked up again for the next pile.
class PileReach {
public:
    explicit PileReach(const LevelControl& level) : level_(level) {}

    void Add(int pileId, Vector2 position);
    void Remove(int pileId);
    // When the battle ends.
    void Clear();

    // False when no army can take the pile now; true when one may, and the pile must measure.
    bool MayReach(int pileId);

private:
    struct Entry {
        std::uint64_t cell;
        int id;
        Vector2 position;
    };

    static std::uint64_t CellOf(Vector2 position);
    void LookUp();

    const LevelControl& level_;
    std::vector<Entry> piles_;  // by cell, row by row, then by id
    std::vector<int> near_;     // the ids of the piles within an army's reach, in order
    std::int64_t frame_ = -1;   // in which the reach was looked up; -1 when it must be again
};

}  // namespace Orvane
