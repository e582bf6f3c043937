// A battle's worth of soldiers costs a handful of draw calls and, once the buffers have grown, no allocation.
#include <cstdlib>
#include <new>

#include "platform/base/format.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "support/engine_test.h"

namespace {

long allocations = 0;

}  // namespace

// Counts what this program takes from the heap; the memory itself is malloc's, so the sanitizers still see it. Every
// form that frees a plain `new` is here, since one left to the sanitizer would take malloc's memory for its own.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace Orvane::Test {
namespace {

constexpr int kSoldiers = 2000, kColumns = 40, kArmies = 12, kKinds = 5;
constexpr float kSpacing = 0.5f;

using CrowdTest = EngineTest;

TEST_F(CrowdTest, TwoThousandSoldiersAreAFewDrawCallsAndAllocateNothing) {
    Screen::Set({750, 1560});
    Make("Camera: {orthographicSize: 16}");
    for (int i = 0; i < kSoldiers; ++i) {
        const bool fights = i % 3 == 0;
        SceneObject& soldier = Make(Format("SkeletonRenderer: {{skeleton: troop_{0}, skin: '{1:03}', animation: {2}}}",
                                           i % kKinds + 1, i % kArmies + 1, fights ? "attack" : "move"));
        soldier.SetPosition({(i % kColumns - kColumns / 2) * kSpacing, (i / kColumns - 25) * kSpacing});
        soldier.Get<SkeletonRenderer>()->sortingOrder = -i / kColumns;
    }
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        Stage::Draw();
    }

    const long before = allocations;
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        most = std::max(most, Stage::Draw().DrawCalls());
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_LE(most, 5);
    // Every soldier is in view, each of several parts.
    EXPECT_GT(Stage::Draw().QuadCount(), 4 * kSoldiers);
}

}  // namespace
}  // namespace Orvane::Test
