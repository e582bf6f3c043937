#include "platform/widgets/kept_quads.h"

#include <algorithm>
#include <cstring>

namespace Orvane {

KeptQuads::KeptQuads() {
    for (auto* records : {&records_, &earlierRecords_}) records->reserve(kRecords);
    for (auto* looks : {&looks_, &earlierLooks_}) looks->reserve(kRecords * kMostLookBytes);
    quads_.reserve(kVertices);
}

bool KeptQuads::AddAgain(DrawList& list, const void* owner, std::span<const std::byte> look) {
    const Record* earlier = Earlier(owner);
    if (!earlier || earlier->lookBytes != static_cast<int>(look.size()) ||
        std::memcmp(&earlierLooks_[earlier->firstLookByte], look.data(), look.size()) != 0)
        return false;
    Add({.owner = owner,
         .texture = earlier->texture,
         .firstQuad = list.QuadCount(),
         .quads = earlier->quads,
         .keptQuad = earlier->firstQuad},
        look);
    if (earlier->quads > 0)
        std::copy_n(&quads_[static_cast<std::size_t>(earlier->firstQuad) * 4], earlier->quads * 4,
                    list.AddQuads(*earlier->texture, earlier->quads));
    return true;
}

void KeptQuads::Keep(const DrawList& list, const void* owner, std::span<const std::byte> look, int firstQuad) {
    const int quads = list.QuadCount() - firstQuad;
    const DrawList::Batch* batch = quads > 0 ? &list.Batches().back() : nullptr;
    if (batch && batch->firstQuad > firstQuad) return;
    Add({.owner = owner,
         .texture = batch ? batch->texture : nullptr,
         .firstQuad = firstQuad,
         .quads = quads,
         .keptQuad = -1},
        look);
}

void KeptQuads::Add(Record record, std::span<const std::byte> look) {
    if (records_.size() == kRecords || static_cast<std::size_t>(keptQuads_ + record.quads) * 4 > kVertices) return;
    keptQuads_ += record.quads;
    record.firstLookByte = static_cast<int>(looks_.size());
    record.lookBytes = static_cast<int>(look.size());
    records_.push_back(record);
    looks_.insert(looks_.end(), look.begin(), look.end());
}

// The quads added again where they already lie in `quads_` stay there, so that a screen that stays as it is copies
// nothing. No other record's new place overlaps theirs, and the rest are copied from the list.
void KeptQuads::EndFrame(const DrawList& list) {
    quads_.resize(static_cast<std::size_t>(keptQuads_) * 4);
    keptQuads_ = 0;
    int at = 0;
    for (Record& record : records_) {
        if (record.keptQuad != at)
            std::copy_n(list.Vertices().begin() + static_cast<std::ptrdiff_t>(record.firstQuad) * 4, record.quads * 4,
                        quads_.begin() + static_cast<std::ptrdiff_t>(at) * 4);
        record.firstQuad = at;
        at += record.quads;
    }
    std::swap(records_, earlierRecords_);
    std::swap(looks_, earlierLooks_);
    records_.clear();
    looks_.clear();
    earlierAt_ = 0;
}

// Follows the last frame along this one, so that a few graphics shown or hidden since then only shift it.
const KeptQuads::Record* KeptQuads::Earlier(const void* owner) {
    constexpr std::size_t kLookAhead = 8;
    const std::size_t end = std::min(earlierRecords_.size(), earlierAt_ + kLookAhead);
    for (std::size_t i = earlierAt_; i < end; ++i)
        if (earlierRecords_[i].owner == owner) {
            earlierAt_ = i + 1;
            return &earlierRecords_[i];
        }
    return nullptr;
}

}  // namespace Orvane
