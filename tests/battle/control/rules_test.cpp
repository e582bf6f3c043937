// The battle's arithmetic, on the shipped tables and without a running battle.
#include <gmock/gmock.h>

#include "battle/control/balance.h"
#include "battle/control/battling_unit.h"
#include "battle/control/ids.h"
#include "battle/control/spawn_grid.h"
#include "battle/units/unit/damage_context.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/managers/data_neuts.h"
#include "data/managers/data_robot.h"
#include "support/data_test.h"

namespace Orvane {
namespace {

using BattleRules = Test::DataTest;

// The line-up is not passed in: the tests read currentBattleHeroInfoDic straight after
// construction, so whatever they change in the record or tables has to be changed before this
// call.
BattleBaseData Participant(BattleType type, bool isPlayer) {
    return {type, isPlayer ? kPlayerSideId : 2 * kSideIdStep, "", nullptr, nullptr, kWhite, 1, isPlayer};
}

TEST_F(BattleRules, TheSpawnGridLeavesOutItsMiddleAndHasRoomOnEveryMap) {
    const std::vector<Vector2> points = SpawnGrid({50, 40}, 6, 0.5f);
    // Fourteen fits a lattice 10 apart, five across by four down, which makes 20 points. The six
    // with x of -10, 0 or 10 and y of -5 or 5 are left out.
    ASSERT_EQ(points.size(), 14u);
    EXPECT_EQ(points.front(), Vector2(-20, 15));
    for (Vector2 point : points) EXPECT_TRUE(std::abs(point.x) > 10 || std::abs(point.y) > 5);
    for (const MapData* map : GetData<DataMap>().GetAllMapData())
        EXPECT_GE(std::ssize(SpawnGrid({1, 1}, map->Player, map->SpawnK)), map->Player) << map->Name;
}

TEST_F(BattleRules, RobotsFieldAsManyDifferentHeroesAsTheirDivisionHasSlots) {
    for (const DivisionData* division : GetData<DataDivision>().GetAllDivisionData().All()) {
        // Set before the robot is built, because its number of heroes follows from the division
        // found in the record.
        Record().divisionId = division->Id;
        const BattleBaseData robot = Participant(BattleType::Public, false);
        EXPECT_EQ(robot.currentBattleHeroInfoDic.Size(), GetData<DataDivision>().GetSlotNumByDivisionId(division->Id));
        int place = 0;
        // The main hero must be the first entry in the dictionary's own order; place turns true
        // into false after one step.
        for (const auto& [campId, hero] : robot.currentBattleHeroInfoDic) EXPECT_EQ(hero.isMainHero, place++ == 0);
    }
}

TEST_F(BattleRules, ALineUpWhosePoolRunsDryIsTheHeroesChosenSoFar) {
    auto& pool = const_cast<RobotInfoData*>(GetData<DataRobot>().GetRobotInfoData(1))->robotHeroRandomDic;
    // This edits the loaded table itself, so a request for three heroes meets a pool with a single
    // quality in it. It gives out after hero 2, and the result is a list of one plus one logged
    // error, not an empty list.
    pool = {{HeroQuality::Rare, {HeroQuality::Rare, 4, 9, 10}}};
    const auto lineUp = BattleBaseData::GetAIHeroData(GetData<DataHero>(), GetData<DataRobot>(), 3, 1);
    EXPECT_THAT(lineUp, testing::ElementsAre(std::pair(GetData<DataHero>().GetHeroData(2), 4)));
    EXPECT_EQ(log.TakeErrors("divisionId:1, aiHeroNum:3"), 1);

    // With weight on index 1 alone the random pick has one possible outcome. When the weights add
    // up to nothing there is no index to give, hence -1 and an error.
    EXPECT_EQ(BattleBaseData::GetIndexOnWeightList({0, 5, 0}), 1);
    EXPECT_EQ(BattleBaseData::GetIndexOnWeightList({0, 0}), -1);
    EXPECT_EQ(log.TakeErrors("count:0, num:0"), 1);
}

TEST_F(BattleRules, ThePlayerBringsTheEquippedHeroesAndOnlyTheirUnlockedSkills) {
    auto& slots = Record().currentHeroSlotInfos;
    // Locking the slots first leaves exactly the two equipped below, whatever the record held
    // before.
    for (auto& slot : slots) slot.heroSlotState = HeroSlotState::Lock;
    for (auto [index, heroId] : {std::pair(0, 3), std::pair(2, 1)}) {
        slots[index].heroSlotState = HeroSlotState::Equipped;
        slots[index].heroId = heroId;
    }
    const BattleBaseData player = Participant(BattleType::Public, true);
    // The order is that of the slots, 0 then 2, and not of the hero ids.
    EXPECT_THAT(player.currentBattleHeroInfoDic.Keys(), testing::ElementsAre(11003, 11001));
    const CurrentBattleHeroInfo& second = player.currentBattleHeroInfoDic.At(11001);
    EXPECT_FALSE(second.isMainHero);
    EXPECT_EQ(second.skillInfoDic.At(1001).effectMainValue, second.skillInfoDic.At(1001).skillData->EffectMainValue[0]);
    // A skill that is still locked reads back with a null skillData, so users of the dictionary
    // must check it.
    EXPECT_EQ(second.skillInfoDic.At(1003).skillData, nullptr);
}

TEST_F(BattleRules, EffectsApplyInOrderAndAnUnbuffedCopyForgetsThem) {
    using enum EnumEffectCalculateType;
    const NeutsData& row = *GetData<DataNeuts>().GetNeutsData(1);
    BattlingUnit stats(row, 150);
    // The second argument works as a percentage: 150 gives one and a half times the row's health.
    EXPECT_FLOAT_EQ(stats.MaxHealthBase, 1.5f * static_cast<float>(row.Hp));
    for (auto [value, how] : {std::pair(0.2f, Add), std::pair(0.2f, Add), std::pair(2.f, Multi)})
        stats.SetEffectValue(EnumEffectType::AttackRate, value, how);
    stats.SetEffectValue(EnumEffectType::RageSpeedRate, 5.f, Assignment);
    // From a base of 1, two additions of 0.2 make 1.4, and doubling gives 2.8. Doubling first
    // would have given 2.4.
    EXPECT_FLOAT_EQ(stats.AttackRate, 2.8f);
    EXPECT_EQ(stats.RageSpeedRate, 5);
    EXPECT_EQ(stats.Unbuffed().AttackRate, 1);
    EXPECT_EQ(stats.Unbuffed().KilledBuff, stats.KilledBuff);
}

TEST_F(BattleRules, DefenceStopsOnlyPartOfAnAttackAndNothingOfSkillsOrPoison) {
    BattlingUnit attacker, target;
    attacker.AttackBase = 100;
    attacker.DamageIncrease = 0.1f;
    target.DamageReduce = 0.3f;
    target.MaxHealthBase = 1000;
    const auto damage = [&](float defence, std::optional<DamageTag> tag = {}) {
        target.DefenceBase = defence;
        // A new context for each call keeps a tag from one case out of the next.
        DamageContext hit;
        hit.SetSourceInfo(attacker, 1.5f, kPlayerSideId);
        hit.SetTargetInfo(target, 1.f);
        if (tag) hit.AddTag(*tag);
        return hit.CalculateDamage().f;
    };
    // Defence is subtracted first, 100 - 10 = 90. The rate 1.5 is then scaled by the sum of
    // increase and reduction, 1.5 * (1 + 0.1 - 0.3) = 1.2.
    EXPECT_FLOAT_EQ(damage(10), 90 * 1.2f);
    // Subtraction would leave 1, so the floor applies instead: a configured share of the attack.
    EXPECT_FLOAT_EQ(damage(99), 100 * Balance::Number("battle_damage_Kd") * 1.2f);
    EXPECT_FLOAT_EQ(damage(99, DamageTag::BySkill), 120);
    // Poison takes a share of maximum health, and neither the rate nor the increase and reduction
    // touch it.
    EXPECT_FLOAT_EQ(damage(99, DamageTag::ByDrug), 1000 * Balance::Number("battle_shrink_damage"));
}

}  // namespace
}  // namespace Orvane
