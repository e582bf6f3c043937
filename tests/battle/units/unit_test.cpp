/*
 * Checks how units fight, move and fall, and what shots, piles and markers do around them. Each
 * test stages its armies, sets off one event and lets frames run, because most effects come only
 * with time. Robots or monsters that have no part in a test are kept far away. Results are read
 * from health, positions, the rage and buffs given to the HUD, and the level's own tables.
 */
#include <gmock/gmock.h>

#include "battle/control/balance.h"
#include "battle/units/objects/entity_free_unit.h"
#include "battle/units/objects/entity_markers.h"
#include "platform/engine/input.h"
#include "platform/framework/entity_module.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

class UnitTest : public Test::BattleTest {
protected:
    static constexpr int kArcher = 3;

    // A shot of the player's side that takes 10 health. It bursts only if a radius above zero is
    // given.
    void Shoot(int targetId, Vector2 from, float blastRadius = 0) {
        level->CreateBallisticEntity(kPlayerSideId, targetId, static_cast<int>(EnumEntity::ballistic_hero_3),
                                     Blow(10, kPlayerSideId), {}, 10, blastRadius > 0, blastRadius, from);
    }
    static float Lost(const EntityUnitLogicBase& unit) { return (unit.maxHealth - unit.GetCurrentHealth()).f; }
};

TEST_F(UnitTest, ArmiesLeftAloneFightItOutAndTheWinnersFormUpAgain) {
    Stage({{{0, 0}, {1, kArcher}, 12}, {{0, 6}}, {{15, -15}}});
    ASSERT_TRUE(RunUntil([&] { return !level->FindSide(kRobot); }, 20));
    EXPECT_GT(hud.rage, 0);
    driver.Wait(3);
    // Goes over every unit left, so the third army, far from the fight, must be in formation as
    // well.
    for (const auto& [id, unit] : level->allUnits) EXPECT_LT(Distance(unit->Position(), unit->GetPreparePos()), 0.1f);
}

TEST_F(UnitTest, SteeredUnitsMarchPastAnEnemyWithoutStriking) {
    Stage({{{0, 0}}, {{15, -15}}});
    const EntityMonsterLogicBase& monster = AddMonster(1, {0, 6});
    Play("drag 0 200 4");
    EXPECT_GT(Hero(kPlayerSideId).Position().y, 10);
    EXPECT_EQ(Lost(monster), 0);
    // The monster has not stirred either: being passed by is no reason for it to give chase.
    EXPECT_EQ(monster.Position(), Vector2(0, 6));
}

TEST_F(UnitTest, AUnitStrikesOnceAnIntervalAndNotAtAllWhileStunnedOrPaused) {
    Stage({{{0, 0}, {5}}, {{15, -15}}});
    // With the soldiers gone the hero alone earns rage, which is what the strikes are counted by.
    for (int i = 0; i < 2; ++i) Kill(Soldier(kPlayerSideId, 5));
    EntityUnitLogicBase& hero = Hero(kPlayerSideId, 5);
    AddMonster(101, {1, 0}).BeStun(100);
    // Empties the rage, waits, and divides what has come in by the rage of one strike. If a strike
    // gives 2, a rage of 6 means three.
    const auto strikesIn = [&](float intervals) {
        hud.rage = 0;
        driver.Wait(intervals * hero.Stats().AttackInterval);
        return hud.rage / Balance::Number("battle_attack_rage");
    };
    // The extra twentieth of an interval keeps the third strike from slipping past the end by a
    // frame.
    EXPECT_EQ(strikesIn(3.05f), 3);
    hero.BeStun(2 * hero.Stats().AttackInterval);
    EXPECT_EQ(strikesIn(2), 0);
    // Being held in place stops a unit from walking but not from striking.
    hero.BeImmobilize(100, EnumPreferenceEffect::Skill_2003);
    EXPECT_GE(strikesIn(2), 1);
    level->Pause();
    EXPECT_EQ(strikesIn(2), 0);
}

TEST_F(UnitTest, ASteeredUnitWalksOnAfterAStunOrAPush) {
    Stage({{{0, 0}}, {{15, -15}}});
    EntityUnitLogicBase& hero = Hero(kPlayerSideId);
    const auto animationAfter = [&](float seconds) {
        driver.Wait(seconds);
        return hero.Object().Require<SkeletonRenderer>("unit").State().Current()->Name();
    };
    Input::QueuePress({300, 700});
    driver.Frame();
    // The press is not let go in this test, so the hero is being steered throughout and must take
    // up its walk again unasked.
    Input::QueueMove({300, 900});
    ASSERT_EQ(animationAfter(0.1f), "move");
    // Read halfway through the stun, and then a tenth of a second after its end.
    hero.BeStun(0.2f);
    EXPECT_EQ(animationAfter(0.1f), "idle");
    EXPECT_EQ(animationAfter(0.2f), "move");
    hero.ForceMove({1, 1}, 0.1f);
    EXPECT_EQ(animationAfter(0.2f), "move");
}

TEST_F(UnitTest, APushEndsOnItsTarget) {
    Stage({{{0, 0}}, {{15, -15}}});
    EntityUnitLogicBase& hero = Hero(kPlayerSideId);
    // The target is 5 units away, as 3 and 4 are the sides of a right triangle, so half of the
    // time must bring the hero 2.5 units from the origin.
    hero.ForceMove({3, 4}, 0.5f);
    driver.Wait(0.25f);
    EXPECT_NEAR(hero.Position().Length(), 2.5f, 0.01f);
    // A quarter of a second more than the push needs, which would show if it ran past its target.
    driver.Wait(0.5f);
    EXPECT_LT(Distance(hero.Position(), {3, 4}), 0.01f);
    EXPECT_FALSE(hero.abnormalStates.ForceMove);
}

TEST_F(UnitTest, AMonsterChasesItsLastAttackerOnlySoFarAndRewardsItsKiller) {
    Stage({{{0, -15}}, {{0, 15}}});
    EntityMonsterLogicBase& monster = AddMonster(2, {0, 0});
    monster.ReceiveDamage(Blow(1, kPlayerSideId));
    // The later blow comes from the army above. The monster must therefore stop at plus its
    // pursuit range, where chasing the first attacker would have taken it below zero.
    monster.ReceiveDamage(Blow(1, kRobot));
    ASSERT_TRUE(RunUntil([&] { return monster.GetEnemySide() == kNoId; }, 10));
    EXPECT_NEAR(monster.Position().y, monster.Stats().PursuitRange, 0.2f);
    // Compared exactly, so the monster has to end on its starting point and not just near it.
    EXPECT_TRUE(RunUntil([&] { return monster.Position() == Vector2(); }, 10));

    // Read beforehand, as the monster may not be asked once it has been killed.
    const int buffId = monster.Stats().KilledBuff;
    Kill(monster, kPlayerSideId);
    EXPECT_THAT(hud.buffs, testing::ElementsAre(buffId));
    driver.Wait(0.1f);
    EXPECT_FALSE(level->dicFreeUnits.IsEmpty());
}

TEST_F(UnitTest, AShotHitsItsTargetOnceWhereverItHasGoneAndItsBlastSparesFriends) {
    Stage({{{0, -15}}, {{0, 10}}});
    EntityUnitLogicBase& target = Hero(kRobot);
    // The radius takes in the whole scene, the shooter's own hero included, so only its side can
    // spare that hero.
    Shoot(target.Id(), {0, 0}, 50);
    driver.Wait(0.5f);
    // Moves the target while the shot is in the air. No health may be lost before it arrives.
    Place(kRobot, {10, 10});
    EXPECT_EQ(Lost(target), 0);
    driver.Wait(0.7f);
    // Ten and not twenty: the target of the shot is not hurt a second time by the blast.
    EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(Lost(Soldier(kRobot)), 10);
    EXPECT_EQ(Lost(Hero(kPlayerSideId)), 0);
}

TEST_F(UnitTest, AShotWithNoTargetOrNoWayToGoIsOverAtOnce) {
    Stage({{{0, -15}}, {{0, 10}}});
    const int before = GameEntry::Entity().EntityCount();
    Shoot(kNoId, {});
    driver.Wait(0.1f);
    EXPECT_EQ(GameEntry::Entity().EntityCount(), before);
    // Starts at the very point it aims for. With no way to go there is no direction either, and
    // the blow must still land.
    Shoot(Hero(kRobot).Id(), Hero(kRobot).HitPoint());
    driver.Wait(0.1f);
    EXPECT_EQ(Lost(Hero(kRobot)), 10);
}

TEST_F(UnitTest, AHeroThatThePoisonKillsInItsOwnFrameTakesItsArmyWithIt) {
    // The robot starts beyond the map's edge, in the poison.
    Stage({{{0, 0}}, {{0, static_cast<float>(map->Size.second) / 2 + 5}}, {{10, 0}}});
    level->SetBuff(kRobot, 102);
    // Leaves a single point of health, so the next harm from the poison is the last.
    Hero(kRobot).ReceiveDamage(Blow(Hero(kRobot).maxHealth.f - 1));
    EXPECT_TRUE(RunUntil([&] { return !level->FindSide(kRobot); }, 2));
}

TEST_F(UnitTest, APileTakenByAnArmyWithoutAHeroGoesAndGivesNothing) {
    Stage({{{0, 0}}, {{0, 12}}});
    level->CreateFreeUnit({-10, -10});
    level->CreateRewardFreeUnit(5, {10, -10});
    level->CreateRewardFreeUnit(5, {10, -12});
    driver.Wait(0.1f);
    const int before = static_cast<int>(level->allUnits.Size());
    // A Ref turns false when its entity goes, which lets the piles be asked for after they have
    // been taken.
    std::vector<Ref<EntityFreeUnit>> piles;
    for (const auto& [id, pile] : level->dicFreeUnits) piles.push_back(pile);
    ASSERT_GE(piles.size(), 3u);
    EXPECT_TRUE(std::any_of(piles.begin(), piles.end(), [](const auto& pile) { return pile->Data().UnitNum > 1; }));
    // The monsters' side has no heroes, and the second robot's has not come at all.
    for (std::size_t i = 0; i < piles.size(); ++i) piles[i]->SetSide(i % 2 ? kMonsterSideId : kSecondRobot);
    driver.Wait(0.5f);
    EXPECT_TRUE(level->dicFreeUnits.IsEmpty());
    EXPECT_TRUE(std::none_of(piles.begin(), piles.end(), [](const auto& pile) { return bool(pile); }));
    // No soldier may have joined anyone, even from the pile that was worth more than one.
    EXPECT_EQ(static_cast<int>(level->allUnits.Size()), before);
}

// A pile stands still, and is taken in the very frame in which an army's reach takes it in: as the army comes near, or
// as it grows by a soldier and needs another ring.
TEST_F(UnitTest, APileIsTakenInTheFrameInWhichAnArmyComesOrGrowsWithinReach) {
    // Looks for the largest army that still fits its ring. If 3 to 6 soldiers gave one radius and
    // 7 a larger one, it would stop at 6, and one recruit more would widen the reach.
    int soldiers = 2;
    while (level->CalculateSideRadius(1, soldiers + 1) == level->CalculateSideRadius(1, soldiers)) ++soldiers;
    const Vector2 centre{0, -10};
    Stage({{centre, {1}, soldiers}, {{0, 12}}});
    const Side& army = SideOf(kPlayerSideId);
    ASSERT_EQ(army.UnitCount, soldiers);
    const float reach = army.GetSideRadius() + Balance::Number("battle_magnet_range");
    const float grownReach = level->CalculateSideRadius(1, soldiers + 1) + Balance::Number("battle_magnet_range");
    // The first pile lies 0.02 outside the present reach, to the right. The other lies below,
    // midway between the present reach and the grown one: at 3.5 if these were 3 and 4.
    const Vector2 near = centre + Vector2{reach + 0.02f, 0}, after = centre - Vector2{0, (reach + grownReach) / 2};
    level->CreateFreeUnit(near);
    level->CreateFreeUnit(after);
    ASSERT_TRUE(RunUntil([&] { return level->dicFreeUnits.Size() == 2; }, 1));
    const auto standing = [&](Vector2 at) {
        for (const auto& [id, pile] : level->dicFreeUnits)
            if (pile->Position() == at) return true;
        return false;
    };

    driver.Wait(0.5f);
    EXPECT_TRUE(standing(near) && standing(after));
    ASSERT_EQ(*army.GetSideCenter(), centre);

    // A step of 0.022 brings the first pile 0.002 inside the reach. The step is sideways to the
    // other pile, which does not come nearer.
    Place(kPlayerSideId, centre + Vector2{0.022f, 0});
    driver.Frame();
    EXPECT_FALSE(standing(near));
    EXPECT_TRUE(standing(after));

    // The pile just taken brings the soldier who widens the ring. From the moment he is counted,
    // the second pile has one frame to go.
    ASSERT_TRUE(RunUntil([&] { return army.UnitCount > soldiers; }, 1));
    RunUntil([&] { return !standing(after); }, Drive::Driver::kFrame);
    EXPECT_FALSE(standing(after));
}

TEST_F(UnitTest, AFallenHerosMarkerSettlesNearTheMainHeroAndGoesWithItsCamp) {
    Stage({{{0, 0}, {1, 2}}, {{15, -15}}});
    const int campId = CampIdOf(kPlayerSideId, 2);
    Kill(Hero(kPlayerSideId, 2));
    level->CreateSkillEntity(EnumEntity::DeathHero, LogicType::Of<EntityDeathHero>(),
                             EntityDataDeathHero::Create(*level, kPlayerSideId, campId, {6, 0}));
    driver.Wait(6);
    const Ref<EntityDeathHero> marker = Scene::FindComponent<EntityDeathHero>();
    EXPECT_NEAR(Distance(marker->Position(), Hero(kPlayerSideId).Position()), 1.5f, 0.05f);

    // The marker was created directly, so it is entered under its camp by hand. When the last two
    // soldiers fall, the camp goes and must find it there.
    level->dicDeathHeroes.Set(campId, marker->Id());
    for (int i = 0; i < 2; ++i) Kill(Soldier(kPlayerSideId, 2));
    EXPECT_FALSE(marker);
}

TEST_F(UnitTest, AnEntityWithTheWrongPayloadSaysSoAndDoesNothing) {
    Stage({{{0, 0}}, {{15, -15}}});
    level->CreateSkillEntity(EnumEntity::BaseUnit, LogicType::Of<EntityUnitLogicBase>(),
                             EntityDataEffect::Create(*level, {}));
    // Many frames pass, yet the complaint may appear only once.
    driver.Wait(0.2f);
    EXPECT_EQ(log.TakeErrors("entity data invaild."), 1);
}

}  // namespace
}  // namespace Orvane
