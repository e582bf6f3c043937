/*
 * Checks the matches that Bench::Match sets up: the first test covers the named map, the player's
 * record and the opening of play, the second that a seed alone brings back the same map. Both read
 * the map from the running level rather than from the match object.
 */
#include <gtest/gtest.h>

#include "battle/control/battle_base_data.h"
#include "battle/control/level_control.h"
#include "bench/match.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "drive/autoplay.h"
#include "support/log_watch.h"
#include "support/test_files.h"

namespace Orvane::Test {
namespace {

const MapData& MapOfTheBattle() {
    const LevelControl& level = *Drive::FindLevel();
    // The first participant's map id stands for the whole battle, so a match must be running with
    // at least one participant.
    return *GetData<DataMap>().GetMapData(level.battleBaseDataDic.begin()->second->mapId);
}

class MatchTest : public testing::Test {
protected:
    Options OptionsFor(std::uint64_t seed) {
        return {.dataFolder = dataFolder.Path(), .assetsFolder = BuildFolder(), .seed = seed};
    }

    LogWatch log;
    TempFolder dataFolder;
};

TEST_F(MatchTest, PlaysATopDivisionMatchOnTheNamedMap) {
    // Written in capitals on purpose: the next check expects "Volcano", so the name must be
    // matched without regard to case.
    Bench::Match match(OptionsFor(1), "VOLCANO");
    EXPECT_EQ(MapOfTheBattle().Name, "Volcano");
    ASSERT_FALSE(match.IsOver());

    const UserData& record = GetData<DataPlayer>().userData;
    // The last row of the division table counts as the top one.
    EXPECT_EQ(record.divisionId, GetData<DataDivision>().GetAllDivisionData().All().back()->Id);
    // The level table has a row for each level, so its size is the highest level a hero can have.
    for (const auto& [id, hero] : record.currentHeroInfoDic)
        EXPECT_EQ(hero.level, GetData<DataHero>().GetAllHeroLvData().Size()) << "hero " << id;
    for (const CurrentHeroSlotInfo& slot : record.currentHeroSlotInfos)
        EXPECT_EQ(slot.heroSlotState, HeroSlotState::Equipped);
    // LogWatch fails a test for errors only, so a warning has to be checked for explicitly.
    EXPECT_EQ(log.TakeWarnings("repaired"), 0);

    // The armies take the field over the first frames.
    match.Play(300);
    EXPECT_GT(match.UnitsAlive(), 100);
    EXPECT_FALSE(match.IsOver());
}

// A seed that is tried for a map is the match that the seed alone gives.
TEST_F(MatchTest, TheSeedFoundForAMapPlaysThatMapWithoutItsName) {
    std::uint64_t seed = 0;
    std::string map;
    {
        // The scope ends the first match before the second begins, so its seed and map name are
        // copied out.
        Bench::Match named(OptionsFor(1), "volcano");
        seed = named.Seed();
        map = MapOfTheBattle().Name;
    }
    // A fresh folder keeps anything the first match saved away from the second, leaving the seed
    // as the only thing carried over.
    TempFolder otherFolder;
    Bench::Match unnamed({.dataFolder = otherFolder.Path(), .assetsFolder = BuildFolder(), .seed = seed}, "");
    EXPECT_EQ(unnamed.Seed(), seed);
    EXPECT_EQ(MapOfTheBattle().Name, map);
}

}  // namespace
}  // namespace Orvane::Test
