/*
 * Gives each Referable a slot in a shared table of generations and takes the slot back on
 * destruction; an Owner is alive while the generation it noted equals its slot's.
 */
#include "platform/base/ref.h"

#include <vector>

namespace Orvane {
namespace {

// A default Owner expects generation 0, so the 1 in slot 0 never matches and the 0 in slot 1 does.
std::uint32_t reservedSlots[] = {1, 0};

struct Slots {
    std::vector<std::uint32_t> generations{reservedSlots[0], reservedSlots[1]};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: a Referable may outlive any other static.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

std::uint32_t* Detail::generations = reservedSlots;

Referable::Referable() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slot_ = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // push_back may have moved the array that Owner reads through this pointer.
        Detail::generations = slots.generations.data();
    } else {
        // The slot keeps its raised generation, so references to its former holder stay empty.
        slot_ = slots.free.back();
        slots.free.pop_back();
    }
}

Referable::~Referable() {
    RenewRefs();
    TheSlots().free.push_back(slot_);
}

}  // namespace Orvane
