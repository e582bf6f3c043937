// Whole matches on the shipped content.
#include "battle/control/buff.h"
#include "battle/control/level_manager.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_map.h"
#include "drive/autoplay.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

class MatchTest : public Test::BattleTest, public testing::WithParamInterface<int> {
protected:
    // Each army has two heroes, and between them they have all five.
    void Start(int mapId) {
        map = *GetData<DataMap>().GetMapData(mapId);
        std::vector<Army> armies;
        for (int i = 0; i < map->Player; ++i) armies.push_back({.heroes = {i % 5 + 1, (i + 2) % 5 + 1}, .level = 15});
        level->BattlingStartInit(BattleType::Public, *map, ParticipantsFor(armies));
        level->SetBattlingForm({&hud, hud});
    }

    std::string EveryUnit() const {
        std::string units;
        for (const auto& [id, unit] : level->allUnits)
            units += Format("{0} {1} {2} {3}\n", unit->SideId(), unit->Position().x, unit->Position().y,
                            unit->GetCurrentHealth().f);
        return units;
    }
};

TEST_P(MatchTest, RobotsRecruitFightAndFallWhileTheBorderCloses) {
    Start(GetParam());
    int largestRobot = 0;
    bool anyBuff = false;
    for (int second = 0; second < map->BattleTime && level->State() == BattleState::Battling; ++second) {
        // The match is the robots'; the player is only kept in it.
        for (const auto& [campId, camp] : SideOf(kPlayerSideId).Camps)
            if (camp->Hero()) camp->Hero()->HealSelf(1);
        Drive::Autoplay(driver, 1);
        for (const auto& [id, side] : level->dicSides) {
            if (side->IsRobotArmy()) largestRobot = std::max(largestRobot, side->UnitCount);
            anyBuff |= !side->SideBuffs.empty();
        }
    }
    EXPECT_GT(largestRobot, 20);
    EXPECT_TRUE(anyBuff);
    EXPECT_FALSE(hud.removedMarkers.empty());
    EXPECT_LT(level->levelManager->GetCurrentdrugRate(), 1);

    level->ChangeBattleState(BattleState::Settlement);
    driver.Wait(3);
    EXPECT_EQ(hud.settlements, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MatchTest, testing::Values(1, 2, 3, 4));

TEST_F(MatchTest, TheSameSeedGivesTheSameMatch) {
    const auto play = [this](int seed) {
        Restart();
        Random::Seed(seed);
        Start(1);
        Drive::Autoplay(driver, 20);
        return EveryUnit();
    };
    const std::string first = play(7);
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace Orvane
