// Whole public matches through the real forms, to each of the ways that a match can end.
#include "battle/control/camp.h"
#include "battle/control/level_control.h"
#include "battle/control/side.h"
#include "battle/units/unit/damage_context.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/events/battle_events.h"
#include "data/managers/data_division.h"
#include "data/managers/data_map.h"
#include "drive/autoplay.h"
#include "drive/object_path.h"
#include "platform/base/format.h"
#include "round_test.h"
#include "ui/battle/round/ui_battle_match_form.h"

namespace Orvane::Test {
namespace {

enum class End { Leave, Timer, Defeat, Victory };

struct Ending {
    const char* name;
    End end;
    const char* rank;
    int starsAfter;  // from one star in the second division, which has three
};

// Plays from the main form to the settlement with a fixed starting rank, and counts how often the
// battle reaches its settlement. A test sets the battle time first, then starts the match, and
// only then has a level to act on.
class EndingTest : public RoundTest {
protected:
    static constexpr int kDivision = 2, kStars = 1;

    EndingTest() {
        Record().divisionId = kDivision;
        Record().starNum = kStars;
        GameEntry::Event().Subscribe<BattleStateChangedEventArgs>(listening, [this](const auto& change) {
            if (change.StateAfterChange == BattleState::Settlement) ++settlements;
        });
    }

    // Every map of the division, so that whichever is drawn has that length.
    static void SetBattleTime(int seconds) {
        // Edits the game's own table, so it must come before StartMatch, where the map is drawn.
        for (int id : GetData<DataDivision>().GetDivisionData(kDivision)->Map)
            const_cast<MapData&>(*GetData<DataMap>().GetMapData(id)).BattleTime = seconds;
    }

    void StartMatch(bool skipTheGathering) {
        Play("tap battle_btn\nuntil UIBattleMatchForm 1");
        driver.Shown("UIBattleMatchForm").Get<UIBattleMatchForm>()->isSkip = skipTheGathering;
        Play("until UIBattlingForm 30\ngone UIBattleMatchForm 0.1");
        level = Drive::FindLevel();
        // Until every army's heroes have arrived.
        for (int frame = 0; frame < 600 && !AllArmiesStand(); ++frame) driver.Frame();
        ASSERT_TRUE(AllArmiesStand());
    }

    bool AllArmiesStand() const {
        int armies = 0;
        for (const auto& [id, side] : level->dicSides) armies += !side->IsMonster && side->MainHero();
        // The player and five robots; monsters have sides too but do not count.
        return armies == 6;
    }

    // Each hero of the player's army, or of that many robot armies.
    void Fell(bool player, int robots = 0) {
        // The heroes are gathered first and struck afterwards, since a death could change the
        // sides and camps while they are being walked through.
        std::vector<EntityUnitLogicBase*> heroes;
        for (const auto& [id, side] : level->dicSides) {
            // Each robot army met uses up one of the number, so with 2 the first two are taken and
            // the rest skipped. The player's own side is taken only when asked for.
            if (side->IsMonster || (side->IsAI ? robots-- <= 0 : !player)) continue;
            for (const auto& [campId, camp] : side->Camps)
                if (camp->Hero()) heroes.push_back(camp->Hero());
        }
        DamageContext blow;
        blow.AddTag(DamageTag::BySkill);
        // Far more than any hero's life, so that one blow is enough.
        blow.sourceAtk = 1e9f;
        blow.damageRate = 1;
        for (EntityUnitLogicBase* hero : heroes) hero->ReceiveDamage(blow);
    }

    void EndBy(End end) {
        switch (end) {
            case End::Leave: return (void)Play("tap exitBtn\nwait 0.4\ntap yesBtn");
            // Just longer than the 3 seconds that the test sets for this ending.
            case End::Timer: return (void)Play("wait 3.2");
            // The order makes the place: with two of six armies gone first, the player falls as
            // one of four.
            case End::Defeat: return Fell(false, 2), Fell(true);
            // With all five robots gone the player is the last one standing.
            case End::Victory: return Fell(false, 5);
        }
    }

    LevelControl* level = nullptr;
    int settlements = 0;
};

TEST_F(EndingTest, AnAutoplayedMatchUsesEverySkillAndSettlesOnce) {
    const int& heroSkills = Heard<BattleFireHeroSkillEventArgs>();
    const int& armySkills = Heard<BattleFireArmsSkillEventArgs>();
    StartMatch(false);
    Play("autoplay 600\nuntil UISettlementForm/confirmBtn 20");
    EXPECT_GT(heroSkills, 0);
    EXPECT_GT(armySkills, 0);
    EXPECT_EQ(settlements, 1);
}

class EachEnding : public EndingTest, public testing::WithParamInterface<Ending> {};

TEST_P(EachEnding, SettlesOnceWhateverComesAfter) {
    const Ending& ending = GetParam();
    // The other endings get 180 seconds, so that the timer cannot end the match before they do.
    SetBattleTime(ending.end == End::Timer ? 3 : 180);
    const DivisionData& division = *GetData<DataDivision>().GetDivisionData(kDivision);
    // Worked out before the match: what the player owns plus one award, the same for every ending.
    const std::int64_t coins = Count(EnumRewardItem::Coin) + division.BattleAward[0].num;
    StartMatch(true);

    EndBy(ending.end);
    // Stops at the first settlement, or after 120 frames if none comes.
    for (int frame = 0; frame < 120 && settlements == 0; ++frame) driver.Frame();
    EXPECT_EQ(settlements, 1);
    // What else would end the match, during the slow motion that follows.
    Play("wait 0.3");
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Settlement);
    // Strikes whoever is still standing, the player included. Neither this nor the request above
    // may settle the match again or change the place.
    Fell(true, 5);
    EXPECT_FALSE(Drive::FindShown("UIBattleExitForm"));
    Play(Format("until UIBattlingForm/titleText 3\nwait 1\nexpect rankText {0}", ending.rank));

    Play("until UISettlementForm/confirmBtn 20\nwait 1");
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(Count(EnumRewardItem::Coin), coins);
    EXPECT_EQ(Record().divisionId, kDivision);
    EXPECT_EQ(Record().starNum, ending.starsAfter);
    Play("tap UISettlementForm/confirmBtn\nuntil UIBattlePrepareForm/battle_btn 3\ngone UIBattlingForm 0");
    // Confirming must not pay the award a second time.
    EXPECT_EQ(Count(EnumRewardItem::Coin), coins);
}

// Leaving and the timer find all six armies standing, which puts the player last and costs the one
// star. Fourth place keeps it, and victory adds two, which fills the division without moving up.
const Ending kEndings[] = {
    {"Leaving", End::Leave, "6th place", 0},
    {"TheTimer", End::Timer, "6th place", 0},
    {"DefeatAfterTwoRobots", End::Defeat, "4th place", 1},
    {"Victory", End::Victory, "1st place", 3},
};

// Names each case after its ending, so that a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Match, EachEnding, testing::ValuesIn(kEndings),
                         [](const auto& ending) { return ending.param.name; });

}  // namespace
}  // namespace Orvane::Test
