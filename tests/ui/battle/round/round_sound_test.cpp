#include "core/events/battle_events.h"
#include "data/managers/data_division.h"
#include "platform/framework/sound/sound_module.h"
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

// The result's own sounds come after the battle's fanfare, which is stopped here so that only they can be heard.
// Leaving with no star in the second division steps down to two stars of the first: the result sound plays as the form
// opens, and the one star that goes out is heard after it has ended.
TEST_F(RoundSoundTest, TheResultAndItsStarAreHeardAfterABattle) {
    Record().divisionId = GetData<DataDivision>().GetAllDivisionData().All().at(1)->Id;
    Record().starNum = 0;
    Ear ear;
    Play("tap battle_btn\nuntil UIBattlingForm\ngone UIBattleMatchForm\nautoplay 3");
    Play("tap UIBattlingForm/exitBtn\nwait 0.4\ntap UIBattleExitForm/yesBtn\nuntil UIBattlingForm/titleText 2");
    GameEntry::Sound().GetSoundGroup("SFX")->SetVolume(0);
    GameEntry::Sound().GetSoundGroup("SFX/UI")->StopAll(0);
    Play("until UISettlementForm 3");
    ear.Take();

    EXPECT_GT(ear.Listen(0.5f).Level(), kAudible) << "the result sound is not heard";
    ear.Listen(1.5f);
    EXPECT_GT(ear.Listen(1.5f).Level(), kAudible) << "the star that goes out is not heard";
    EXPECT_EQ(Record().starNum, 2);
}

}  // namespace
}  // namespace Orvane::Test
