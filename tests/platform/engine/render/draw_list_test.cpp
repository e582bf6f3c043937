#include <gtest/gtest.h>

#include "platform/engine/render/draw_list.h"

namespace Orvane {
namespace {

// Quads added in a row go where the same added one by one would: into the batch of their texture and clip, however far
// the list has to grow for them, and without disturbing those before.
TEST(DrawList, QuadsAddedInARowJoinTheBatchOfTheirTextureAndClip) {
    Texture first(4, 4), second(4, 4);
    DrawList list;
    list.Begin({100, 100}, kBlack);
    list.AddQuad(first)[0].page = 1;
    list.AddQuads(first, 2)[7].page = 2;
    list.AddQuads(second, 1);
    list.PushClip({0, 0, 50, 50});
    constexpr int kMany = 5000;
    Vertex* many = list.AddQuads(second, kMany);
    many[kMany * 4 - 1].page = 3;
    list.PopClip();

    ASSERT_EQ(list.Batches().size(), 3u);
    const struct {
        const Texture* texture;
        int firstQuad, quads;
    } kBatches[] = {{&first, 0, 3}, {&second, 3, 1}, {&second, 4, kMany}};
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
        EXPECT_EQ(list.Batches()[i].texture, kBatches[i].texture) << i;
        EXPECT_EQ(list.Batches()[i].firstQuad, kBatches[i].firstQuad) << i;
        EXPECT_EQ(list.Batches()[i].quads, kBatches[i].quads) << i;
    }
    EXPECT_EQ(list.Batches()[2].clip, (Rect{0, 0, 50, 50}));
    EXPECT_EQ(list.QuadCount(), 4 + kMany);
    EXPECT_EQ(list.Vertices()[0].page, 1);
    EXPECT_EQ(list.Vertices()[11].page, 2);
    EXPECT_EQ(list.Vertices().back().page, 3);
}

}  // namespace
}  // namespace Orvane
