/*
 * Stages small battles with chosen heroes and positions, and checks how an army is laid out, led,
 * healed, buffed, steered and reinforced. Tests change the battle directly through blows, kills
 * and moves, then either call one calculation on the spot or let the driver run frames until the
 * result appears. The difference matters: recruits, revivals and a robot's decisions take time,
 * while formations and steering can be asked for at once. Where a choice would depend on health or
 * distance, the tests set both up so that a single answer is right.
 */
#include <gmock/gmock.h>

#include "battle/control/balance.h"
#include "battle/control/buff.h"
#include "battle/units/objects/entity_free_unit.h"
#include "data/managers/data_hero.h"
#include "platform/engine/render/camera.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class SideTest : public Test::BattleTest {
protected:
    // The old entry is removed first to make way for the new value. Both tests that use this call
    // it before Stage, so the battle starts with the value in place.
    static void Configure(std::string_view key, std::string_view value) {
        GameEntry::Config().RemoveConfig(key);
        GameEntry::Config().AddConfig(key, value);
    }
    SideTarget TargetOf(int sideId) const { return level->dicSideTarget.At(sideId); }
    // The share is of maximum health, not of what is left, so successive wounds add up. Heroes and
    // soldiers of the side are hit alike.
    void Wound(int sideId, float share) const {
        for (const auto& [id, unit] : level->allUnits)
            if (unit->SideId() == sideId) unit->ReceiveDamage(Blow(unit->maxHealth.f * share));
    }
};

TEST_F(SideTest, FormationsFillRingByRingAndNoTwoSoldiersShareAPlace) {
    EXPECT_EQ(level->CalculateSideRadius(3, 0), 1.5f);
    // The second argument is a count: twelve still fit the first ring, and the thirteenth opens
    // another 0.6 farther out. The side's radius reaches 0.3 beyond the outermost ring.
    EXPECT_FLOAT_EQ(level->CalculateSideRadius(3, 12), 2.1f);
    EXPECT_FLOAT_EQ(level->CalculateSideRadius(3, 13), 2.7f);
    // Here the last argument is an index from 0, so 11 is the twelfth soldier, on the ring at 1.8,
    // and 12 is the first on the ring at 2.4.
    EXPECT_FLOAT_EQ(level->CalculateCircleFormation(0, 0, 1, 11).Length(), 1.8f);
    EXPECT_FLOAT_EQ(level->CalculateCircleFormation(0, 0, 1, 12).Length(), 2.4f);
    EXPECT_LT(Distance(level->CalculateHeroFormation(0, 2), {-0.8f, 0}), 1e-5f);
    EXPECT_LT(Distance(level->CalculateHeroFormation(0, 4), {0, 0.8f}), 1e-5f);

    for (int camps = 1; camps <= 5; ++camps) {
        std::vector<Vector2> taken;
        for (int place = 0; place < 20 * camps; ++place) {
            // Camps take turns: with five of them, place 7 is camp 2's second soldier, as 7 % 5 =
            // 2 and 7 / 5 = 1.
            const Vector2 point = level->CalculateCircleFormation(30, place % camps, camps, place / camps);
            // Each new point is held against all those before it, so soldiers of different camps
            // are kept apart as well as those of one camp.
            for (Vector2 other : taken) ASSERT_GT(Distance(point, other), 0.2f) << camps << " camps, place " << place;
            taken.push_back(point);
        }
    }
}

TEST_F(SideTest, TheNextHeroLeadsAndALeaderlessCampLastsAsLongAsItsSoldiers) {
    Stage({{{0, -10}, {1, 2, 5}}, {{0, 15}}});
    Side& side = SideOf(kPlayerSideId);
    Kill(Hero(kPlayerSideId, 1));
    EXPECT_EQ(side.MainHero(), &Hero(kPlayerSideId, 2));
    // Losing its hero sends a camp to the end of the order: hero 5's camp moves up from 2 to 1,
    // and the leaderless one becomes 2.
    EXPECT_EQ(CampOf(kPlayerSideId, 5).CampNumber, 1);
    EXPECT_EQ(CampOf(kPlayerSideId, 1).CampNumber, 2);

    Kill(Soldier(kPlayerSideId, 1));
    // The numbers close up after a death, so the one soldier left is number 0. The formation
    // relies on numbers without gaps.
    EXPECT_EQ(Soldier(kPlayerSideId, 1).unitNumber, 0);
    Kill(Soldier(kPlayerSideId, 1));
    // With its second soldier dead as well as its hero, the camp is removed from the side.
    EXPECT_EQ(side.Camps.Size(), 2);

    // The fifth hero has no class of its own, and keeps its place all the same.
    Play("drag 100 100 2\nwait 1");
    EXPECT_LT(Distance(Hero(kPlayerSideId, 5).Position(), *side.GetSideCenter() + level->CalculateHeroFormation(1, 2)),
              0.01f);
    // The view follows the new leader, not the place where the old one fell.
    EXPECT_LT(Distance(Camera::Main()->View().Centre(), side.MainHero()->Position()), 0.01f);
}

TEST_F(SideTest, AnArmyAtRestHealsItsHurtAndThenBringsBackItsFallen) {
    Stage({{{0, -10}, {1}, 5}, {{0, 15}}});
    Side& side = SideOf(kPlayerSideId);
    const float whole = side.CurrentHealth.f;
    EXPECT_FLOAT_EQ(side.HealthRate(), 1);
    Kill(Soldier(kPlayerSideId));
    Soldier(kPlayerSideId).ReceiveDamage(Blow(30));
    // The side's health counts soldiers at full weight: the dead one takes away its whole maximum
    // and the hurt one 30.
    EXPECT_FLOAT_EQ(side.CurrentHealth.f, whole - Soldier(kPlayerSideId).maxHealth.f - 30);
    EXPECT_FLOAT_EQ(CampOf(kPlayerSideId).healRate, 0.8f);

    ASSERT_TRUE(RunUntil([&] { return Soldier(kPlayerSideId).GetCurrentHealthRate() == 1; }, 10));
    // Four soldiers are still standing when the wounded one is whole again, which shows that
    // healing comes before revival.
    EXPECT_EQ(CampOf(kPlayerSideId).Units.Size(), 4);
    EXPECT_TRUE(RunUntil([&] { return CampOf(kPlayerSideId).Units.Size() == 5; }, 10));
    EXPECT_EQ(side.UnitCount, 5);
}

// A camp's totals are asked for at every hit, and kept between: each change of what they come from must show.
TEST_F(SideTest, ACampsTotalsFollowEveryChangeOfWhatTheyAreAddedUpFrom) {
    Stage({{{0, -10}, {2, 1}, 5}, {{0, 15}}});
    Camp& camp = CampOf(kPlayerSideId, 1);
    const float weight = Camp::SoldierWeight();
    const float heritage = level->dataHero->GetTroopData(camp.CampTroopDataId)->HpHeritage;
    // Both totals are added up here from the units themselves and compared with what the camp
    // returns, so a kept value that has gone stale shows up with the name of the step that caused
    // it.
    const auto expectTotals = [&](std::string_view after, float soldierWeight) {
        float current = camp.Hero() ? camp.Hero()->GetCurrentHealth().f : 0;
        for (const auto& [id, unit] : camp.Units) current += soldierWeight * unit->GetCurrentHealth().f;
        EXPECT_FLOAT_EQ(camp.GetAllCampCurrentHealth(soldierWeight).f, current) << after;
        // Once the hero is dead there is no unit to ask, and the maximum falls back on the hero's
        // row in the table. The soldiers' share is derived from the same number.
        const float hero =
            camp.IsHeroAlive ? camp.Hero()->maxHealth.f : level->dataHero->GetHeroData(camp.CampHeroDataId)->Hp;
        // The maximum goes by UnitCount, whereas the current total above goes by the units
        // standing.
        EXPECT_FLOAT_EQ(camp.GetAllCampMaxHealth(soldierWeight).f,
                        hero + heritage * hero * static_cast<float>(camp.UnitCount) * soldierWeight)
            << after;
    };
    expectTotals("at the start", weight);
    // The weight is a part of the question. A total kept for one weight must not be returned for
    // another, nor be wrong when the first is asked for again.
    expectTotals("for another weight", 2 * weight);
    expectTotals("for the first again", weight);
    Soldier(kPlayerSideId, 1).ReceiveDamage(Blow(30));
    // Without a real loss of health the comparison after it would pass on a stale total too.
    ASSERT_LT(Soldier(kPlayerSideId, 1).GetCurrentHealthRate(), 1);
    expectTotals("after a soldier was hurt", weight);
    Hero(kPlayerSideId, 1).ReceiveDamage(Blow(20));
    ASSERT_LT(Hero(kPlayerSideId, 1).GetCurrentHealthRate(), 1);
    expectTotals("after the hero was hurt", weight);
    // The maximum is written straight to the hero, with no blow or heal to announce it, and it
    // changes the soldiers' part of the total as well.
    Hero(kPlayerSideId, 1).maxHealth = Hero(kPlayerSideId, 1).maxHealth * BIorF(2.f);
    expectTotals("after the hero grew", weight);
    Kill(Soldier(kPlayerSideId, 1));
    expectTotals("after a soldier fell", weight);
    ASSERT_TRUE(RunUntil([&] { return camp.Units.Size() == 5; }, 20));
    expectTotals("after the fallen came back", weight);
    const int gained = camp.UnitCount;
    level->CreateSoldier(kPlayerSideId, camp.CampId, {0, -10}, camp.CampHeroDataId, camp.CampTroopDataId,
                         camp.HeroInfo(), camp.CampNumber);
    // The recruit joins after some frames, so the count is awaited before the totals are compared.
    ASSERT_TRUE(RunUntil([&] { return camp.UnitCount == gained + 1; }, 5));
    expectTotals("after a recruit joined", weight);
    Kill(Hero(kPlayerSideId, 1));
    ASSERT_FALSE(camp.IsHeroAlive);
    expectTotals("after the hero fell", weight);
}

TEST_F(SideTest, ItFightsTheNearestEnemyInRangeOrTheWeakestOfThoseUponIt) {
    Stage({{{0, 0}}, {{15, 0}}, {{-15, 0}}});
    const int monsterId = AddMonster(1, {0, 15}).Id();
    driver.Frame();
    // Everyone is 15 away, beyond range, and a side without an enemy holds a default target.
    EXPECT_EQ(TargetOf(kPlayerSideId), SideTarget{});

    level->dicMonsters.At(monsterId)->MoveTo({0, 3.5f});
    // At 5.9 the robot is farther off than the monster at 3.5, so distance decides for the
    // monster.
    Place(kRobot, {5.9f, 0});
    driver.Frame();
    EXPECT_EQ(TargetOf(kPlayerSideId), (SideTarget{SideType::Monster, monsterId}));

    Place(kRobot, {1, 0});
    Place(kSecondRobot, {-2, 0});
    Wound(kSecondRobot, 0.5f);
    level->dicSideTarget.Set(kRobot, {SideType::NormalSide, kPlayerSideId});
    level->dicSideTarget.Set(kSecondRobot, {SideType::NormalSide, kPlayerSideId});
    // Called directly, so that no frame comes between the targets set by hand and the choice. With
    // two armies upon the side, the half-dead one at distance 2 is preferred to the healthy one at
    // 1.
    SideOf(kPlayerSideId).UpdateSideTarget();
    EXPECT_EQ(TargetOf(kPlayerSideId), (SideTarget{SideType::NormalSide, kSecondRobot}));
}

TEST_F(SideTest, AVictimIsTheNearestSoldierAsTheyStandNowAndAHeroOnlyAfterThem) {
    Stage({{{0, 0}}, {{10, 0}}});
    const auto victim = [&] { return level->FindNearestSideEntity(Hero(kPlayerSideId), kRobot); };
    Hero(kRobot).MoveTo({1, 0});
    for (const auto& [id, soldier] : CampOf(kRobot).Units) {
        // Number 0 goes to x = 5 and number 1 to x = 4, so each becomes the nearest as it is
        // moved. No frame runs in between: the search has to read present positions. The hero at x
        // = 1 is nearer still and is passed over.
        soldier->MoveTo({5.f - static_cast<float>(soldier->unitNumber), 0});
        EXPECT_EQ(victim(), soldier);
    }
    Kill(*victim());
    Kill(*victim());
    EXPECT_EQ(victim(), &Hero(kRobot));
}

TEST_F(SideTest, RobotsChaseTheWeakShunTheStrongAndTurnAwayFromThePoison) {
    Stage({{{0, -10}}, {{0, 0}}});
    Wound(kPlayerSideId, 0.3f);
    EXPECT_LT(level->CalculateSideTargetV2(kRobot).y, 0);
    // The robot is left with 0.4 of its health against the player's 0.7, so the pull towards the
    // player turns into a push away.
    Wound(kRobot, 0.6f);
    EXPECT_GT(level->CalculateSideTargetV2(kRobot).y, 0);
    EXPECT_FALSE(SideOf(kRobot).StopDecision);

    Place(kRobot, {0, level->GetMapSize().y / 2 - 1});
    // Fear of the player below would still drive the weak robot upwards. Near the border the
    // poison outweighs that, and StopDecision records that the robot is turning back.
    EXPECT_LT(level->CalculateSideTargetV2(kRobot).y, 0);
    EXPECT_TRUE(SideOf(kRobot).StopDecision);
}

// Armies at the start are often evenly matched, and must still set out for the free soldiers.
TEST_F(SideTest, AtTheStartARobotAsStrongAsTheOthersHeadsForTheFreeSoldiers) {
    Stage({{{0, -10}}, {{0, 0}}});
    level->CreateFreeUnit({6, 0});
    ASSERT_TRUE(RunUntil([&] { return !level->dicFreeUnits.IsEmpty(); }, 1));
    // Equal health is the point of the case: neither chasing nor fleeing gives the robot a
    // direction.
    ASSERT_EQ(SideOf(kRobot).HealthRate(), SideOf(kPlayerSideId).HealthRate());
    const Vector2 steering = level->CalculateSideTargetV2(kRobot);
    EXPECT_GT(steering.x, 0);
    // The player stands straight below, so any pull or push from it would show in y.
    EXPECT_FLOAT_EQ(steering.y, 0);
}

TEST_F(SideTest, ARobotStandsToFightAndRunsWhenItIsLosing) {
    // A chance of 1 takes the luck out of the decision to flee.
    Configure("battle_ai_escape_p", "1");
    Stage({{{0, 0}}, {{0, 5}}});
    SideOf(kRobot).CreateFsm();
    driver.Wait(0.2f);
    EXPECT_TRUE(SideOf(kRobot).IsInbattling);
    EXPECT_EQ(level->dicSideInput.At(kRobot), Vector2());

    // This leaves the robot 0.01 below the configured share of health at which it may flee.
    Wound(kRobot, 1.01f - Balance::Number("battle_ai_escape_k"));
    driver.Wait(0.2f);
    EXPECT_TRUE(SideOf(kRobot).shouldEscape);
    EXPECT_GT(level->dicSideInput.At(kRobot).y, 0);
}

TEST_F(SideTest, BuffsAddUpReachNewRecruitsAndExpireOneByOne) {
    Stage({{{0, -10}}, {{0, 15}}});
    Side& side = SideOf(kPlayerSideId);
    const float speed = side.SideMoveSpeed;
    level->SetBuff(kPlayerSideId, 102);
    level->SetBuff(kPlayerSideId, 102);
    level->SetBuff(kRobot, 103);
    level->UseArmySkill(kArmySkillId);
    // The robot's buff 103 is not shown to the player, and the same buff taken twice is listed
    // twice.
    EXPECT_THAT(hud.buffs, ElementsAre(102, 102));
    EXPECT_FLOAT_EQ(side.SideMoveSpeed, 2 * speed);
    const float gain = side.SideBuffs[0]->buffValues[0][0];

    level->CreateFreeUnit({0, -10});
    driver.Wait(0.2f);
    ASSERT_EQ(side.UnitCount, 3);
    // The recruit came after the buffs were given and must still have both: 1 + 2 * gain, like the
    // soldiers from the start.
    for (const auto& [id, unit] : CampOf(kPlayerSideId).Units) EXPECT_FLOAT_EQ(unit->Stats().AttackRate, 1 + 2 * gain);

    // Shortening one of the two equal buffs makes the update of 10 seconds end that one and leave
    // the other. The doubled speed ends in the same step, so it came from the army skill and not
    // from buff 102.
    side.SideBuffs[0]->duration = 1;
    side.UpdateBuff(10);
    EXPECT_FLOAT_EQ(Soldier(kPlayerSideId).Stats().AttackRate, 1 + gain);
    EXPECT_FLOAT_EQ(side.SideMoveSpeed, speed);
}

TEST_F(SideTest, APileIsSharedOutToTheSmallestCampsAndStopsComingWhenTheBattleEnds) {
    Configure("battle_die_troop_model", "1");
    Stage({{{0, -10}, {1, 2, 3}}, {{0, 15}}});
    level->CreateFreeUnit({0, -10});
    driver.Wait(0.2f);
    level->CreateRewardFreeUnit(7, {0, -10});
    driver.Wait(0.5f);
    const auto count = [&](int hero) { return CampOf(kPlayerSideId, hero).UnitCount; };
    // Six soldiers and the recruit make 7, and the pile brings 14. Sharing to the smallest camp
    // gives 5, 5 and 4, evening out the uneven start.
    EXPECT_THAT((std::vector{count(1), count(2), count(3)}), ElementsAre(5, 5, 4));

    level->CreateRewardFreeUnit(90, {0, -10});
    driver.Wait(0.2f);
    // The new battle starts while the pile is still being handed out. The two soldiers counted at
    // the end show that nothing left over from it reaches the new side.
    Stage({{{0, -10}}, {{0, 15}}});
    driver.Wait(1.5f);
    EXPECT_EQ(SideOf(kPlayerSideId).UnitCount, 2);
}

}  // namespace
}  // namespace Orvane
