#include <gmock/gmock.h>

#include "battle/control/balance.h"
#include "battle/control/level_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/render/camera.h"
#include "platform/framework/entity_module.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class LevelControlTest : public Test::BattleTest {
protected:
    // The player at the bottom and a robot in each upper corner. One robot can then fall without
    // ending the battle.
    void StageThree() { Stage({{{0, -12}}, {{-12, 12}}, {{12, 12}}}); }
};

TEST_F(LevelControlTest, ABattleWaitsForBothItsParticipantsAndItsHudEveryTime) {
    const Participants two = ParticipantsFor({{}, {}});
    // The form alone leaves the state at Stop; the participants complete the pair and the battle
    // begins.
    level->SetBattlingForm({&hud, hud});
    EXPECT_EQ(level->State(), BattleState::Stop);
    level->BattlingStartInit(BattleType::Public, *map, two);
    EXPECT_EQ(level->State(), BattleState::Battling);

    level->ChangeBattleState(BattleState::Settlement);
    driver.Wait(2.6f);
    // Participants alone no longer start it, although a form was given before the first battle.
    // Each battle needs its form anew.
    level->BattlingStartInit(BattleType::Public, *map, two);
    EXPECT_EQ(level->State(), BattleState::Settlement);
}

TEST_F(LevelControlTest, TheLastRobotFallingEndsTheBattleOnceAndLeavesNothingBehind) {
    StageThree();
    Kill(Hero(kRobot));
    EXPECT_EQ(level->State(), BattleState::Battling);
    // Each army is a hero and two soldiers, so one fallen army takes the nine units down to six.
    EXPECT_EQ(level->allUnits.Size(), 6);
    Kill(Hero(kSecondRobot));
    EXPECT_EQ(level->State(), BattleState::Settlement);
    EXPECT_THAT(hud.removedMarkers, ElementsAre(kRobot, kSecondRobot));
    EXPECT_EQ(level->speedRate, 0.3f);

    // Neither the timer nor the player's own fall settles it again.
    level->ChangeBattleState(BattleState::Settlement);
    Kill(Hero(kPlayerSideId));
    driver.Wait(2.4f);
    // The settlement is delayed, and 2.4 s is still too early for it. After 3 s more, exactly one
    // banner and one settlement show that the repeated triggers above added none.
    EXPECT_EQ(hud.settlements, 0);
    driver.Wait(3);
    EXPECT_EQ(hud.banners, 1);
    EXPECT_EQ(hud.settlements, 1);
    EXPECT_EQ(GameEntry::Entity().EntityCount(), 0);
}

TEST_F(LevelControlTest, ThePlayersLastHeroEndsItAndAHudThatHasGoneIsLeftAlone) {
    StageThree();
    // Cuts the level's reference to the HUD, as when the form is destroyed during a battle. The
    // state must still change, but nothing may be reported.
    hud.RenewRefs();
    Kill(Hero(kPlayerSideId));
    EXPECT_EQ(level->State(), BattleState::Settlement);
    driver.Wait(3);
    EXPECT_EQ(hud.banners + hud.settlements, 0);
}

TEST_F(LevelControlTest, AFallenArmyDropsAShareOfAllTheSoldiersItEverHad) {
    Stage({{{0, -12}}, {{-12, 12}, {1}, 20}, {{12, 12}}});
    // A soldier falls before the hero, so 19 of the 20 are left when the army breaks up. The share
    // is still taken of 20: at a ratio of 0.5 that is 10, where 19 would give 9 after the fraction
    // is cut off.
    Kill(Soldier(kRobot));
    Kill(Hero(kRobot));
    driver.Wait(0.1f);
    // The number of models on the ground is a setting of its own. It need not equal the number of
    // soldiers they are worth, which is checked after the player has walked over them.
    ASSERT_EQ(level->dicFreeUnits.Size(), Balance::Count("battle_die_troop_model"));

    Place(kPlayerSideId, {-12, 12});
    driver.Wait(1);
    EXPECT_TRUE(level->dicFreeUnits.IsEmpty());
    EXPECT_EQ(SideOf(kPlayerSideId).UnitCount, 2 + static_cast<int>(20 * Balance::Number("battle_die_troop_ratio")));
}

TEST_F(LevelControlTest, WhatArrivesAfterItsSideHasGoneIsHiddenAgain) {
    StageThree();
    const Camp& camp = CampOf(kRobot);
    // Both are only asked for here and are still on their way when the hero falls in the next
    // lines. Were they kept on arrival, there would be more than six units and two heroes.
    level->CreateSoldier(kRobot, camp.CampId, {5, 5}, 1, camp.CampTroopDataId, camp.HeroInfo(), 0);
    level->CreateHero(kRobot, CampIdOf(kRobot, 2), 1, camp.HeroInfo(), {5, 5}, 1, false);
    Kill(Hero(kRobot));
    driver.Wait(0.2f);
    EXPECT_EQ(level->allUnits.Size(), 6);
    EXPECT_EQ(level->dicHeroes.Size(), 2);
}

TEST_F(LevelControlTest, AnEntityOnItsWayTakesOnThePauseAndIsNeverLeftFrozen) {
    StageThree();
    const int before = GameEntry::Entity().EntityCount();
    // One entity is asked for before the pause and one during it. Both must be held by it, so 3 s
    // later they are still there.
    level->CreateEffectEntity(EnumEntity::EffectSmoke, {});
    level->Pause();
    level->CreateNumberWordsEntity({}, "1", kWhite);
    driver.Wait(3);
    EXPECT_EQ(GameEntry::Entity().EntityCount(), before + 2);

    // Asked for during the pause but arriving after it. If it kept the pause it was created under,
    // it would never finish, and the count would not return to `before`.
    level->CreateNumberWordsEntity({}, "2", kWhite);
    level->Resume(1);
    driver.Wait(2);
    EXPECT_EQ(GameEntry::Entity().EntityCount(), before);
}

TEST_F(LevelControlTest, AnExplosionThatWipesOutAnArmyHitsNoneOfItsHiddenUnits) {
    Stage({{{0, 0}}, {{0, 1}, {1}, 10}, {{12, 12}}});
    const long hitsBefore = level->hitCount;
    // The blow is far more than any unit's health, and the radius of 5 takes in the robot's army
    // as well as the player's own hero, who stands 1 away and must stay unhurt.
    level->ExplodeOnHit(kPlayerSideId, Vector2{0, 1}, 5, Blow(1e9f, kPlayerSideId));
    // The robot's hero arrived before its soldiers, so it is hit first, and its fall hides them before their turn.
    EXPECT_EQ(level->hitCount - hitsBefore, 1);
    EXPECT_EQ(level->FindSide(kRobot), nullptr);
    EXPECT_EQ(level->allUnits.Size(), 6);
    EXPECT_EQ(Hero(kPlayerSideId).GetCurrentHealthRate(), 1);

    // Nor does anything reach them later, the skill of their fallen hero included.
    level->UseHeroSkill(CampIdOf(kRobot, 1));
    driver.Wait(0.5f);
    EXPECT_EQ(level->hitCount - hitsBefore, 1);
    EXPECT_FALSE(level->rageSkillsFired.Contains(CampIdOf(kRobot, 1)));
}

TEST_F(LevelControlTest, TheBorderClosesOnScheduleAndHurtsThoseOutside) {
    map->BattleTime = 10;
    map->ShrinkTime = {8, 6};
    // The border begins at half the map's size and closes to a quarter; the player stands between
    // the two, at 0.375. On a map 80 high that is 30 from the middle, inside 40 but outside 20.
    map->ShrinkRatio = {7, 0.5f};
    // The player stands where the border closes to, the robot well inside it.
    Stage({{{0, static_cast<float>(map->Size.second) * -0.375f}}, {{0, 5}}});
    const Vector2 half = level->GetMapSize() / 2;
    EXPECT_EQ(level->levelManager->GetDrugCloudPos(), half);
    EXPECT_FALSE(level->CheckIsInDrug(half));
    EXPECT_FALSE(hud.inPoison);

    // By now the closing is over, so the border can be compared exactly, and the player has been
    // outside it long enough to lose health.
    driver.Wait(5);
    EXPECT_EQ(level->levelManager->GetDrugCloudPos(), half / 2);
    EXPECT_TRUE(hud.inPoison);
    EXPECT_LT(Hero(kPlayerSideId).GetCurrentHealthRate(), 1);
    EXPECT_EQ(Hero(kRobot).GetCurrentHealthRate(), 1);
}

TEST_F(LevelControlTest, RefillsStopAtTheirLimitsAndBossesDoNotCount) {
    // A free unit counts a frame after it is shown. The shipped interval is cut to 0 s, a free unit a frame, so one
    // more is already on its way when the limit is reached; a second apart, none is.
    GameEntry::Config().RemoveConfig("battle_refresh_troop_interval");
    GameEntry::Config().AddConfig("battle_refresh_troop_interval", "1000");
    map->NenutsDefault = {{101, 1}};
    map->NeutsLimit = 1;
    map->FreeUnitLimit = 3;
    Stage({{{-18, -18}}, {{18, 18}}});
    // Two refill intervals and a second to spare, so a monster beyond the limit would have had its
    // turn. The two that are found are the preset one, which does not count, and one refill up to
    // the limit of 1.
    driver.Wait(2 * Balance::WholeSeconds("battle_refresh_monster_interval") + 1);
    EXPECT_EQ(level->dicMonsters.Size(), 2);
    EXPECT_EQ(level->dicFreeUnits.Size(), 3);
}

TEST_F(LevelControlTest, ADragSteersTheArmyToTheMapsMarginWithTheCameraInsideTheMap) {
    // Near enough to the right edge to reach its margin within the drag.
    const float edge = static_cast<float>(map->Size.first) / 2;
    Stage({{{edge - 10, 0}}, {{-12, 12}}});
    Input::QueuePress({300, 800});
    Input::QueueMove({500, 800});
    driver.Wait(3);
    // The expected positions below are built on `edge`, so the level must agree on the map's size
    // first.
    ASSERT_EQ(level->GetMapSize().x / 2, edge);
    // The army is stopped 2 short of the map's edge, while the camera's view ends exactly on it
    // and shows nothing beyond.
    EXPECT_EQ(Hero(kPlayerSideId).Position(), Vector2(edge - 2, 0));
    EXPECT_FLOAT_EQ(Camera::Main()->View().Max().x, edge);

    // An area of 4 by 4 is smaller than the view, so the camera cannot keep inside it and rests on
    // its middle instead.
    level->cameraControl->SetCameraMoveEdge(4, 4);
    driver.Frame();
    EXPECT_EQ(Camera::Main()->View().Centre(), Vector2());

    // The finger is still down when the battle ends.
    level->ChangeBattleState(BattleState::Stop);
    EXPECT_FALSE(level->cameraControl->isCatch);
    EXPECT_EQ(level->cameraControl->movePoint, Vector2());
}

TEST_F(LevelControlTest, AReleaseDuringAPanEndsTheDrag) {
    StageThree();
    CameraControl& camera = *level->cameraControl;
    Input::QueuePress({300, 800});
    driver.Frame();
    ASSERT_TRUE(camera.isCatch);
    camera.DoGuideCameraMove(
        {0, 5}, 0.2f, [] {}, [] {});
    // Arrives while the 0.2 s pan is under way. A release ignored during the pan would leave the
    // drag caught with no finger down; the wait runs well past the pan to show that it is not.
    Input::QueueRelease({300, 900});
    driver.Wait(1.5f);
    EXPECT_FALSE(camera.isCatch);
}

}  // namespace
}  // namespace Orvane
