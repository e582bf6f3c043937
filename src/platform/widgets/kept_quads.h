#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/render/draw_list.h"

namespace Orvane {

// The quads that graphics added to the last frame's list, for each to add again by copying while what they follow from
// stays the same bit for bit: most of a screen is as it was a frame before, and a copy costs less than working the
// quads out again. A look is a struct without padding. The records are taken in the order of the last frame, past a few
// graphics shown or hidden since. They have room for a battle's screen, made once: what does not fit is drawn afresh
// every frame, as it would be without them, so that they never grow.
class KeptQuads {
public:
    KeptQuads();

    // Adds what `owner` added to the last frame under the same look, and keeps it for the next: true. False leaves the
    // owner to draw afresh and then call Keep.
    template <class Look>
    bool AddAgain(DrawList& list, const void* owner, const Look& look) {
        static_assert(sizeof(Look) <= kMostLookBytes);
        return AddAgain(list, owner, std::as_bytes(std::span{&look, 1}));
    }
    // The quads that `owner` has added since `firstQuad`, under `look`; unless they take more than one draw call, or
    // there is no room left.
    template <class Look>
    void Keep(const DrawList& list, const void* owner, const Look& look, int firstQuad) {
        static_assert(sizeof(Look) <= kMostLookBytes);
        Keep(list, owner, std::as_bytes(std::span{&look, 1}), firstQuad);
    }
    // After a frame's drawing into `list`: copies out what was kept, for the next frame to take.
    void EndFrame(const DrawList& list);

private:
    static constexpr std::size_t kRecords = 40, kMostLookBytes = 128, kVertices = 1024;

    struct Record {
        const void* owner;
        const Texture* texture;  // null without quads
        int firstLookByte, lookBytes;
        // In this frame's list, and in `quads_` once copied out.
        int firstQuad, quads;
        // Where `quads_` holds the same already, if it does; -1 for quads drawn afresh.
        int keptQuad;
    };

    bool AddAgain(DrawList& list, const void* owner, std::span<const std::byte> look);
    void Keep(const DrawList& list, const void* owner, std::span<const std::byte> look, int firstQuad);
    // With the look's place filled in.
    void Add(Record record, std::span<const std::byte> look);
    const Record* Earlier(const void* owner);

    // This frame's and the last one's, in the order drawn; `earlierAt_` is where the last one has got to.
    std::vector<Record> records_, earlierRecords_;
    std::vector<std::byte> looks_, earlierLooks_;
    std::size_t earlierAt_ = 0;
    // The last frame's quads, four vertices each, and how many this frame keeps so far.
    std::vector<Vertex> quads_;
    int keptQuads_ = 0;
};

}  // namespace Orvane
