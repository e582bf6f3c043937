#pragma once

#include "platform/base/random.h"

namespace Orvane {

// One of the entries, as likely as its weight says; null when none has any.
template <class Entries, class Weight>
const typename Entries::value_type* DrawByWeight(const Entries& entries, Weight weightOf) {
    int total = 0;
    for (const auto& entry : entries) total += weightOf(entry);
    int drawn = Random::Range(0, total);
    for (const auto& entry : entries)
        if ((drawn -= weightOf(entry)) < 0) return &entry;
    return nullptr;
}

}  // namespace Orvane
