// The figures of a battle, as the driver watches it.
#include <gmock/gmock.h>

#include "data/player/data_player.h"
#include "platform/outside/save_value.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

class TallyTest : public Test::BattleTest {
protected:
    // The figure under that key, as JSON writes it, on one line and without spaces.
    std::string Figure(std::string_view key) const {
        const std::optional<SaveValue> line = SaveValue::FromJson(driver.tally.LastBattle());
        if (!line) return "not JSON";
        const SaveValue* figure = line->Find(key);
        std::string json = figure ? figure->ToJson() : "missing";
        std::erase_if(json, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        return json;
    }
};

TEST_F(TallyTest, CountsWhatFallsWhyAndTheSkillsFired) {
    // The poison closes at once to the middle fifth of the map.
    map->ShrinkTime = {map->BattleTime - 1};
    map->ShrinkRatio = {0.2f};
    constexpr int kFarRobot = kSecondRobot;
    Stage({{.at = {0, 0}, .soldiers = 5}, {.at = {0, 2}, .heroes = {2}}, {.at = {12, 12}, .heroes = {3}}});
    EXPECT_THROW(Play("tally"), Drive::StepFailure) << "No battle has ended yet.";

    level->UseHeroSkill(CampIdOf(kPlayerSideId, 1));
    driver.Wait(1);
    Kill(Hero(kRobot, 2), kPlayerSideId);
    driver.Wait(4);
    ASSERT_TRUE(Hero(kFarRobot, 3).isInDrug);
    Kill(Hero(kFarRobot, 3));
    driver.Wait(0.1f);
    ASSERT_EQ(level->State(), BattleState::Settlement);

    EXPECT_EQ(Figure("place"), "1");
    EXPECT_EQ(Figure("armies"), "3");
    EXPECT_EQ(Figure("fallen"), "2");
    EXPECT_EQ(Figure("poisoned"), "1") << "Only the robot that fell with nothing to fight fell to the poison alone.";
    // The player may have picked up some of the soldiers that the near robot left.
    EXPECT_GE(std::stoi(Figure("player_peak")), 5);
    EXPECT_EQ(Figure("winner_peak"), Figure("player_peak"));
    EXPECT_NE(Figure("player_contact"), "null");
    EXPECT_EQ(Figure("player_fell"), "null");
    EXPECT_EQ(Figure("map"), std::to_string(map->Id));
    // The near robot fell while two armies stood, the far one when the player was left alone.
    EXPECT_THAT(Figure("fates"), testing::MatchesRegex(R"(\[\[1,1,[0-9]+\],\[2,3,2\],\[3,2,2\]\])"));
    EXPECT_EQ(Figure("rage"), "[[1,1,1],[2,0,0],[3,0,0]]");
    EXPECT_EQ(Play("tally"), driver.tally.LastBattle()) << "The step prints the line.";
}

TEST_F(TallyTest, AMatchLostWhileTwoRobotsStandHasNoWinner) {
    Stage({{.at = {0, 0}}, {.at = {10, 10}}, {.at = {-10, -10}}});
    driver.Wait(2);
    Kill(Hero(kPlayerSideId));
    driver.Wait(1);
    EXPECT_EQ(Figure("place"), "3");
    EXPECT_THAT(std::stof(Figure("player_fell")),
                testing::AllOf(testing::Ge(2), testing::Le(std::stof(Figure("seconds")))));
    EXPECT_EQ(Figure("fallen"), "1");
    EXPECT_EQ(Figure("winner_peak"), "null");
}

TEST_F(TallyTest, ARobotsRageSkillCountsWhenItFiresByItself) {
    // Past the first division, whose robots gain little rage.
    GetData<DataPlayer>().userData.divisionId = 2;
    Stage({{.at = {-10, -10}}, {.at = {10, 10}, .heroes = {2}}});
    AddMonster(101, {10, 12});
    EXPECT_TRUE(RunUntil([&] { return level->rageSkillsFired.ValueOr(CampIdOf(kRobot, 2)) == 1; }, 30));
}

}  // namespace
}  // namespace Orvane
