/*
 * Tests the containers and references that must stay sound while they are being changed:
 * references to objects that have ended, signals altered by their own handlers, maps altered
 * during a walk, and services that start afresh with each game.
 */
#include <gmock/gmock.h>

#include <memory>

#include "platform/base/ordered_map.h"
#include "platform/base/random.h"
#include "platform/base/service.h"
#include "platform/base/signal.h"
#include "support/log_watch.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

TEST(Ref, ReadsEmptyOnceItsTargetIsRenewedOrGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Lifetime>();
    const Ref<Lifetime> earlierLife = first.get();
    first->RenewRefs();
    const Ref<Lifetime> laterLife = first.get();
    EXPECT_FALSE(earlierLife);
    EXPECT_EQ(laterLife.Get(), first.get());

    first.reset();
    // Made right after the first one is gone, so it may take over its slot. The old reference must
    // read empty all the same, and not find the newcomer.
    const Lifetime successor;
    EXPECT_EQ(laterLife.Get(), nullptr);
    EXPECT_FALSE(Owner().IsAlive());
    EXPECT_TRUE(Owner::Forever().IsAlive());
}

TEST(Signal, MayBeChangedByItsOwnHandlersAndSurvivesTheirExceptions) {
    Orvane::Test::LogWatch log;
    Signal<int> signal;
    Lifetime first, second, third;
    std::vector<std::string> calls;
    // During the first Emit this handler removes itself, ends the second one's before its turn,
    // adds one more and throws. The third still gets 1, and the added one waits for the next Emit,
    // so the calls are 1, then 2 and added. It runs only once, hence a single error.
    signal.Add(first, [&](int) {
        signal.Remove(first);
        second.RenewRefs();
        signal.Add(third, [&](int) { calls.push_back("added"); });
        throw std::runtime_error("oops");
    });
    signal.Add(second, [&](int) { calls.push_back("ended"); });
    signal.Add(third, [&](int value) { calls.push_back(std::to_string(value)); });

    signal.Emit(1);
    signal.Emit(2);
    EXPECT_THAT(calls, ElementsAre("1", "2", "added"));
    EXPECT_EQ(log.TakeErrors("oops"), 1);
}

TEST(OrderedMap, AWalkSkipsWhatIsRemovedAndMeetsWhatIsAdded) {
    OrderedMap<int, int> map{{30, 0}, {10, 0}, {20, 0}};
    std::vector<int> met;
    for (const auto& entry : map) {
        met.push_back(entry.first);
        // Only the first step changes the map: it removes the entry it stands on and the one after
        // it, and adds one at the end.
        if (met.size() > 1) continue;
        map.Remove(30);
        map.Remove(10);
        map.Set(5, 0);
    }
    EXPECT_THAT(met, ElementsAre(30, 20, 5));
    EXPECT_THAT(map.Keys(), ElementsAre(20, 5));
}

TEST(OrderedMap, AgreesWithAPlainListThroughRandomChanges) {
    OrderedMap<int, int> map;
    std::vector<int> keys;
    RandomStream random(7);
    // Later keys are multiples of 10000, so -1 is never removed, and its value must still be at
    // this address after all the growing and shrinking.
    const int* stable = &map.Set(-1, 42);
    keys.push_back(-1);
    for (int step = 0; step < 5000; ++step) {
        const int key = random.Range(0, 60) * 10000;
        if (random.Range(0, 2) == 0) {
            ASSERT_EQ(map.Remove(key), std::erase(keys, key) == 1);
        } else {
            // Setting a key that is already there keeps its place in the order.
            if (std::count(keys.begin(), keys.end(), key) == 0) keys.push_back(key);
            map[key] = step;
        }
        ASSERT_EQ(map.Keys(), keys);
    }
    EXPECT_EQ(map.Find(-1), stable);
}

TEST(Service, TheNextGameRemembersNothing) {
    for (int game = 0; game < 2; ++game) {
        const ServiceScope scope;
        // The new element starts at zero and becomes 1. Had the list outlived the first scope, its
        // size would be 2 in the second round.
        EXPECT_EQ(++Service<std::vector<int>>().emplace_back(), 1);
        EXPECT_EQ(Service<std::vector<int>>().size(), 1u);
    }
}

}  // namespace
}  // namespace Orvane
