#include "core/events/battle_events.h"
#include "data/managers/data_division.h"
#include "round_test.h"
#include "support/ear.h"

namespace Orvane::Test {
namespace {

using RoundSoundTest = RoundTest;

constexpr float kAudible = 0.01f, kSilent = 0.001f;

TEST_F(RoundSoundTest, MusicFollowsTheRoundAndTheFullestBattleDoesNotClip) {
    Record().divisionId = GetData<DataDivision>().GetAllDivisionData().All().back()->Id;
    Ear ear;
    Play("tap battle_btn\nuntil UIBattlingForm\ngone UIBattleMatchForm");
    ear.Take();
    Play("autoplay 20");
    const auto battle = ear.Take();
    EXPECT_GT(battle.Level(), kAudible);
    EXPECT_LT(battle.Level(), 0.2f);
    EXPECT_LT(battle.Peak(), 0.98f);

    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Settlement);
    Play("until confirmBtn\nwait 3");
    EXPECT_LT(ear.Listen(0.5f).Level(), kSilent) << "the battle is still heard behind the result";
    Play("tap confirmBtn\nwait 1");
    EXPECT_GT(ear.Listen(1).Level(), kAudible) << "the menu's music has not come back";
}

}  // namespace
}  // namespace Orvane::Test
