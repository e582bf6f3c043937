#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Orvane {

// Where a T lies within objects of one most-derived type, or that they hold none: what dynamic_cast answers for that
// type never changes. Kept in a table open to address by the type's own record, so that asking again costs a few
// instructions, where a cast that walks a deep hierarchy to fail costs hundreds. For the thread of the scene only.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    // The offset kept for this type, kNone among them; null when it was never kept.
    const std::ptrdiff_t* Find(const std::type_info& type) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == &type) return &slots_[i].offset;
            if (!slots_[i].type) return nullptr;
        }
    }
    void Keep(const std::type_info& type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    std::size_t SlotOf(const std::type_info& type) const {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Put(const std::type_info& type, std::ptrdiff_t offset);

    std::vector<Slot> slots_;  // a power of two of them, never more than half taken
    std::size_t taken_ = 0;
    int shift_ = 64;
};

// The same as dynamic_cast<T*>(from), from the table of the pair after the first time a most-derived type is met. Two
// records of one type, as a library loaded apart may bring, only take two slots.
template <class T, class From>
T* RememberedCast(From* from) {
    if constexpr (std::is_base_of_v<T, From>) {
        return from;
    } else {
        if (!from) return nullptr;
        static CastTable table;
        const std::type_info& type = typeid(*from);
        const auto start = reinterpret_cast<std::uintptr_t>(from);
        if (const std::ptrdiff_t* offset = table.Find(type))
            return *offset == CastTable::kNone ? nullptr : reinterpret_cast<T*>(start + *offset);
        T* found = dynamic_cast<T*>(from);
        table.Keep(type, found ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(found) - start)
                               : CastTable::kNone);
        return found;
    }
}

}  // namespace Orvane
