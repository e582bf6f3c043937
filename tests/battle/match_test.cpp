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

// What a match has shown so far, looked at between stretches of play.
struct Seen {
    int largestRobot = 0;
    bool robotsFought = false, robotFled = false, monsterBuff = false, poisonHurt = false;

    void Look(const LevelControl& level) {
        for (const auto& [id, side] : level.dicSides) {
            if (!side->IsRobotArmy()) continue;
            largestRobot = std::max(largestRobot, side->UnitCount);
            robotsFought |= side->IsInbattling && level.dicSideTarget.ValueOr(id).type == SideType::NormalSide;
            robotFled |= side->shouldEscape;
            for (const std::unique_ptr<Buff>& buff : side->SideBuffs)
                monsterBuff |= buff->buffSourceType == BuffSourceType::Monster;
        }
        for (const auto& [id, unit] : level.allUnits) poisonHurt |= unit->isInDrug && unit->GetCurrentHealthRate() < 1;
    }
};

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

TEST_P(MatchTest, RobotsRecruitFightFleeAndFallWhileTheBorderClosesAndHurts) {
    constexpr int kFirstSeconds = 5;
    Start(GetParam());
    Seen seen;
    for (int second = 0; second < map->BattleTime && level->State() == BattleState::Battling; ++second) {
        // The match is the robots'; the player is only kept in it.
        for (const auto& [campId, camp] : SideOf(kPlayerSideId).Camps)
            if (camp->Hero()) camp->Hero()->HealSelf(1);
        Drive::Autoplay(driver, 1);
        seen.Look(*level);
        if (second != kFirstSeconds) continue;
        // Nothing holds them back at the start: each goes for the free soldiers at once, unless it has found an army
        // to fight on the way.
        for (const auto& [id, side] : level->dicSides) {
            if (!side->IsRobotArmy() || level->dicSideTarget.ValueOr(id).type == SideType::NormalSide) continue;
            EXPECT_GT(side->UnitCount, 2 * side->Camps.Size()) << "side " << id;
        }
    }
    EXPECT_GT(seen.largestRobot, 20);
    EXPECT_TRUE(seen.robotsFought);
    EXPECT_TRUE(seen.robotFled);
    EXPECT_FALSE(hud.removedMarkers.empty());
    EXPECT_TRUE(seen.monsterBuff);
    EXPECT_LT(level->levelManager->GetCurrentdrugRate(), 1);
    EXPECT_TRUE(seen.poisonHurt);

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
