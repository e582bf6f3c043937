/*
 * Fills a hash table that probes linearly and doubles before it could get more than half full, so
 * that each probe ends at an empty slot.
 */
#include "platform/base/remembered_cast.h"

#include <bit>

namespace Orvane {

void CastTable::Keep(const std::type_info& type, std::ptrdiff_t offset) {
    // With 8 of 16 slots taken, 2 * 9 > 16 doubles the table to 32.
    if (2 * (taken_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        // The top bits of the hash choose the slot: 16 slots shift by 60, which leaves 0 to 15.
        shift_ = 64 - std::countr_zero(slots_.size());
        taken_ = 0;
        for (const Slot& slot : old)
            if (slot.type) Put(*slot.type, slot.offset);
    }
    Put(type, offset);
}

void CastTable::Put(const std::type_info& type, std::ptrdiff_t offset) {
    std::size_t i = SlotOf(type);
    while (slots_[i].type && slots_[i].type != &type) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].type) ++taken_;
    slots_[i] = {&type, offset};
}

}  // namespace Orvane
