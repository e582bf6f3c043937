/*
 * Checks pooled events and form parameters. Queued events reach their subscriber in the next frame
 * with the values they were fired with, then return to the reference pool with their fields reset.
 * Two shorter tests cover an event whose target widget is destroyed and the battle rank kept by
 * UISettlementParam.
 */
#include <gmock/gmock.h>

#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/events/reserved_events.h"
#include "core/game_entry.h"
#include "core/ui/form_params.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using GameEvents = Test::EngineTest;

TEST_F(GameEvents, EachQueuedEventKeepsItsOwnPayloadAndGoesBackCleared) {
    std::vector<std::int64_t> counts;
    GameEntry::Event().Subscribe<PlayerItemChangeEventArgs>(Owner::Forever(), [&](const auto& event) {
        counts.insert(counts.end(), {event.LastItemNum, event.CurrentItemNum});
        // Holds for the first event too, although its Fire passes &counts last: this event type
        // leaves UserData empty, while ChangeSceneEventArgs below keeps what it is given.
        EXPECT_FALSE(event.UserData);
    });
    GameEntry::Event().Fire<PlayerItemChangeEventArgs>(EnumRewardItem::Coin, 1, 2, &counts);
    GameEntry::Event().Fire<PlayerItemChangeEventArgs>(EnumRewardItem::Coin, 3, 4);
    GameEntry::Event().Fire<OnSelectShowAvatarCellEventArgs>(7);
    RunFrames(1);

    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4));
    // Two events of one type were queued in the same frame, so two objects were needed and both
    // are spare now.
    EXPECT_EQ(ReferencePool::SpareCount<PlayerItemChangeEventArgs>(), 2);
    EXPECT_EQ(ReferencePool::Acquire<PlayerItemChangeEventArgs>()->CurrentItemNum, 0);
    // This field resets to -1, not 0, after having carried 7.
    EXPECT_EQ(ReferencePool::Acquire<OnSelectShowAvatarCellEventArgs>()->HeroAvatarId, -1);
    EXPECT_TRUE(ChangeSceneEventArgs::Create(2, &counts)->UserData.Is(&counts));
}

TEST_F(GameEvents, AWidgetThatVanishesBeforeDeliveryReadsEmpty) {
    SceneObject& widget = SceneObject::Create("widget");
    const auto event = ShowGuidePrintFingerEventArgs::Create(&widget, GuideStep::GuideBattle);
    EXPECT_EQ(event->Target, &widget);
    widget.Destroy();
    RunFrames(1);
    EXPECT_FALSE(event->Target);
}

TEST_F(GameEvents, TheTutorialBattleAlwaysSettlesInFourthPlace) {
    // Both calls pass rank 2; the guide battle turns it into 4 and the public one keeps it.
    EXPECT_EQ(UISettlementParam::Create(2, 6, BattleType::Guide)->BattleRank, 4);
    EXPECT_EQ(UISettlementParam::Create(2, 6, BattleType::Public)->BattleRank, 2);
}

}  // namespace
}  // namespace Orvane
