/*
 * Casts hero skills in a staged battle and reads the outcome from the health that enemies lose,
 * the states they are put in and the skill entities loaded meanwhile. StageCast comes first in
 * most tests, since it fills the caster and enemies that the helpers read. Health is not restored
 * between casts, so hit counts add up within a test. Distances, times and numbers of hits come
 * from the skill table, which lets the tests follow a change of balance.
 */
#include <gmock/gmock.h>

#include "battle/units/heroes/entity_hero_1.h"
#include "battle/units/heroes/entity_hero_2.h"
#include "battle/units/heroes/entity_hero_3.h"
#include "battle/units/heroes/entity_hero_4.h"
#include "data/managers/data_skill.h"
#include "platform/framework/entity_module.h"
#include "support/battle_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using Unit = EntityUnitLogicBase;

constexpr int kKnight = 1, kRider = 2, kArcher = 3, kMage = 4;

// A hero at the origin who does nothing but what the test tells her, among enemies who stand still.
class HeroSkillsTest : public Test::BattleTest {
protected:
    // Small, so that nobody falls unless the test means it.
    static constexpr float kAttack = 10;
    // Near enough to be what the caster's side is fighting, and clear of her aimed skills.
    static constexpr Vector2 kNear{-1.8f, -1.8f}, kFar{-12, -12};

    // The first of the places, if it is the nearest, is where she aims.
    void StageCast(int heroId, const std::vector<Vector2>& places, Vector2 enemyHeroAt = kNear) {
        // One caster without an army faces a knight who has a soldier for each place. That knight
        // is placed apart from them, by enemyHeroAt, and is not among the enemies.
        Stage({{{0, 0}, {heroId}}, {{12, 12}, {kKnight}, static_cast<int>(places.size())}});
        caster = &Hero(kPlayerSideId, heroId);
        for (const auto& [id, unit] : level->allUnits) {
            // Held in place, and with a range that no distance can be within, the units neither
            // walk nor strike, so lost health comes from skills alone.
            unit->BeImmobilize(1000, EnumPreferenceEffect::None);
            unit->Data().UnitData.AttackRange = -1;
        }
        caster->Data().UnitData.AttackBase = kAttack;
        Hero(kRobot).MoveTo(enemyHeroAt);
        for (const auto& [id, unit] : CampOf(kRobot).Units) {
            // The number of enemies gathered so far is the index of the next place, so enemies[i]
            // stands at places[i]. A unit more than there are places would make at() throw.
            unit->MoveTo(places.at(enemies.size()));
            enemies.push_back(unit);
        }
        driver.Wait(0.1f);
    }

    static const SkillData& Row(int skillId) { return *GetData<DataSkill>().GetSkillData(skillId); }
    static float Sub(int skillId, int index) { return Row(skillId).EffectSubValue.at(index); }
    // How many of that skill's hits its lost health comes to.
    static int HitsOn(const Unit& unit, int skillId) {
        // Divides all the health lost by what one hit takes, which is kAttack times the skill's
        // percentage. With a percentage of 150 a hit takes 15, so 30 lost are two hits. Damage of
        // another size leaves a fraction, which the check reports.
        const float lost = (unit.maxHealth - unit.GetCurrentHealth()).f;
        const float hits = lost / (kAttack * Row(skillId).EffectMainValue[0] / 100);
        EXPECT_NEAR(hits, std::round(hits), 0.01f);
        return static_cast<int>(std::round(hits));
    }
    // In the order of the places given to StageCast. It reads every enemy through a plain pointer,
    // so a test that has killed one asks HitsOn about the others instead.
    std::vector<int> Hits(int skillId) const {
        std::vector<int> hits;
        for (const Unit* enemy : enemies) hits.push_back(HitsOn(*enemy, skillId));
        return hits;
    }

    template <class Logic>
    static std::vector<Logic*> Shown() {
        // Takes in the entities of both sides. Where the side matters, the test looks at their
        // data.
        std::vector<Logic*> shown;
        for (Entity* entity : GameEntry::Entity().GetAllLoadedEntities())
            if (Logic* logic = entity->Logic<Logic>()) shown.push_back(logic);
        return shown;
    }
    template <class Logic>
    bool Appears() {
        return RunUntil([] { return !Shown<Logic>().empty(); }, 1.5f);
    }
    template <class Logic>
    bool Ends() {
        // Holds at once when nothing is shown, so it proves an end only after Appears has held.
        return RunUntil([] { return Shown<Logic>().empty(); }, 4);
    }
    bool IsChanting() const { return caster->abnormalStates.ChantingSkill; }
    std::string Playing() const { return caster->Object().Require<SkeletonRenderer>("unit").State().Current()->Name(); }

    Unit* caster = nullptr;
    std::vector<Unit*> enemies;
};

TEST_F(HeroSkillsTest, BladesCutEachEnemyOnceOnTheirWayOutAndNobodyOnTheirWayBack) {
    const float reach = Sub(1001, 1);
    // The second stands at the very end of the blades' reach and the third half a unit beyond it.
    // The fourth is out of the way until it is moved.
    StageCast(kKnight, {{2.5f, 0}, {0, reach}, {-reach - 0.5f, 0}, {9, 9}}, kFar);
    level->UseHeroSkill(caster->belongToHeroId);
    ASSERT_TRUE(Appears<EntitySkill301001>());
    EXPECT_EQ(Shown<EntitySkill301001>().size(), Sub(1001, 0));
    // By now the blades are on their way back, and the fourth enemy steps into their path. A cut
    // on the return would show in its count.
    driver.Wait(Sub(1001, 3) + 0.05f);
    enemies[3]->MoveTo({0, -2.5f});
    ASSERT_TRUE(Ends<EntitySkill301001>());
    EXPECT_THAT(Hits(1001), ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(HitsOn(*caster, 1001), 0);

    // The same blades again, which must have forgotten whom they cut.
    caster->UseSkill1();
    ASSERT_TRUE(Appears<EntitySkill301001>() && Ends<EntitySkill301001>());
    // Sums of both casts: the first two are cut once each time, and the fourth, now near from the
    // start, only by the second cast.
    EXPECT_THAT(Hits(1001), ElementsAre(2, 2, 0, 1));
}

TEST_F(HeroSkillsTest, InTheTutorialOnlyThePlayersBladesAreTenTimesAsStrong) {
    StageCast(kKnight, {{9, 9}, {9, 8}}, kFar);
    // The battle is a tutorial only while the two skills are used, so the rate has to be settled
    // at the cast and not when a blade hits.
    level->battleType = BattleType::Guide;
    caster->UseSkill1();
    Hero(kRobot).UseSkill1();
    level->battleType = BattleType::Public;
    ASSERT_TRUE(Appears<EntitySkill301001>());
    // The table holds a percentage: 150 would give a rate of 1.5 for the robot's blades and 15 for
    // the player's.
    const float rate = Row(1001).EffectMainValue[0] / 100;
    for (const EntitySkill301001* blade : Shown<EntitySkill301001>())
        EXPECT_FLOAT_EQ(blade->Data().damageContext.damageRate.f, blade->Data().side == kRobot ? rate : 10 * rate);
}

TEST_F(HeroSkillsTest, BladesStandStillInAPauseAndFollowTheBattlesSpeed) {
    StageCast(kKnight, {{9, 9}, {9, 8}}, kFar);
    caster->UseSkill1();
    driver.Wait(0.1f);
    const EntitySkill301001& blade = *Shown<EntitySkill301001>().at(0);
    level->Pause();
    const Vector2 stoppedAt = blade.Position();
    driver.Wait(2);
    EXPECT_EQ(blade.Position(), stoppedAt);
    level->Resume(0.25f);
    // At a quarter of the speed this wait is worth one Sub(1001, 3) to the blade. It must still be
    // there, and farther out by more than one unit.
    driver.Wait(4 * Sub(1001, 3));
    EXPECT_TRUE(blade.Available());
    EXPECT_GT(blade.Position().Length(), stoppedAt.Length() + 1);
}

TEST_F(HeroSkillsTest, BombsFallWhereAnEnemyInRangeStoodAndHurtWhoeverIsThereThen) {
    // Both enemies are beyond the skill's range, the second by one unit, so the first cast must
    // bring no bomb.
    StageCast(kKnight, {{9, 9}, {0, Sub(1003, 1) + 1}}, kFar);
    caster->UseSkill3();
    EXPECT_FALSE(Appears<EntitySkill301003>());

    // The target stands at (3, 0) for the cast alone. It then leaves, and the other enemy steps
    // within half a unit of that spot, so all the bombs must count against the newcomer.
    enemies[0]->MoveTo({3, 0});
    caster->UseSkill3();
    enemies[0]->MoveTo({-3, 0});
    enemies[1]->MoveTo({3.5f, 0});
    ASSERT_TRUE(Appears<EntitySkill301003>());
    EXPECT_THAT(Hits(1003), ElementsAre(0, 0));
    ASSERT_TRUE(Ends<EntitySkill301003>());
    EXPECT_THAT(Hits(1003), ElementsAre(0, Sub(1003, 0)));
}

TEST_F(HeroSkillsTest, ATimedSkillFiresByItselfOnlyOnceTheHeroHasUnlockedIt) {
    const int unlockedAt = Row(1003).EffectLvupHeroLv[0];
    // The two heroes differ in level by one: the player's is just short of the unlocking level and
    // the robot's has just reached it.
    Stage({{{0, 0}, {kKnight}, 2, unlockedAt - 1}, {{0, 4.5f}, {kKnight}, 2, unlockedAt}});
    for (const auto& [id, unit] : level->allUnits) unit->BeImmobilize(1000, EnumPreferenceEffect::None);
    // Stops a second before the cool-down is over. Nothing may have fired yet, and Appears then
    // allows 1.5 seconds, which spans the due moment.
    driver.Wait(Row(1003).CoolDownValue - 1);
    EXPECT_THAT(Shown<EntitySkill301003>(), testing::IsEmpty());
    ASSERT_TRUE(Appears<EntitySkill301003>());
    // Leaves time for a late bomb of the player's to show itself as well.
    driver.Wait(0.3f);
    for (const EntitySkill301003* bomb : Shown<EntitySkill301003>()) EXPECT_EQ(bomb->Data().side, kRobot);
}

TEST_F(HeroSkillsTest, TheLanceStunsThoseInTheRectangleTowardsTheNearestEnemy) {
    const float length = Sub(2001, 1), half = Sub(2001, 2) / 2;
    // The nearest enemy, one unit up, sets the aim. The second is just inside the far corner of
    // the rectangle, the third just past its side, the fourth just past its end, and the fifth
    // behind the rider.
    StageCast(kRider, {{0, 1}, {half - 0.1f, length - 0.1f}, {half + 0.1f, 2}, {0, length + 0.1f}, {0, -1.2f}});
    caster->UseSkill1();
    EXPECT_TRUE(IsChanting());
    ASSERT_TRUE(RunUntil([&] { return !IsChanting(); }, 2));
    EXPECT_THAT(Hits(2001), ElementsAre(1, 1, 0, 0, 0));
    for (const Unit* enemy : enemies) EXPECT_EQ(enemy->abnormalStates.Stun, HitsOn(*enemy, 2001) == 1);
    EXPECT_NE(Playing(), "skill_01");
    // Every hit of a skill can explain its sum, but only to those who ask for it.
    int explained = 0;
    // Adds up the lines found at each level, so an explanation logged at another level than Debug
    // would be counted too. Two enemies were hit, hence two lines.
    for (const Log::Level level : {Log::Level::Debug, Log::Level::Info, Log::Level::Warning})
        explained += log.Take(level, "Log Skill Damage:");
    EXPECT_EQ(explained, Log::IsOn(Log::Level::Debug) ? 2 : 0);
}

TEST_F(HeroSkillsTest, WithoutATargetTheLanceStrikesTheWayTheRiderFaces) {
    StageCast(kRider, {{2, 0}, {-2, 0}}, kFar);
    // Half a turn about the vertical axis makes the rider face left, towards the second enemy. The
    // enemy hero is far off, so the soldiers two units away do not count as a target.
    caster->Object().Require("unit").SetLocalRotation({0, 180, 0});
    caster->UseSkill1();
    driver.Wait(1);
    EXPECT_THAT(Hits(2001), ElementsAre(0, 1));
}

TEST_F(HeroSkillsTest, AStrikePassesOverTheSoldiersWhoFellWithTheirHeroHalfwayThrough) {
    StageCast(kRider, {{0, 1}, {0, 2}, {0, 3}}, {0, 1.5f});
    // Set after StageCast, which puts the attack at kAttack. One blow now fells the enemy hero,
    // who stands among his soldiers in the lance's way, and they go with him while the strike is
    // still being dealt.
    caster->Data().UnitData.AttackBase = 1e6f;
    caster->UseSkill1();
    driver.Wait(1);
    EXPECT_FALSE(level->FindSide(kRobot));
}

TEST_F(HeroSkillsTest, SnaresPinTheirTargetWhereverItHasGone) {
    StageCast(kRider, {{3, 0}, {9, 9}}, kFar);
    caster->UseSkill3();
    EXPECT_FALSE(IsChanting());
    ASSERT_TRUE(Appears<EntitySkill302003>());
    // Ten units away from where the snares were aimed, while they are still under way.
    enemies[0]->MoveTo({-7, 0});
    ASSERT_TRUE(Ends<EntitySkill302003>());
    EXPECT_THAT(Hits(2003), ElementsAre(Sub(2003, 0), 0));
    EXPECT_EQ(enemies[0]->abnormalStates.ImmobilizeEffect, EnumPreferenceEffect::Skill_2003);
    // The hold of 1000 seconds from StageCast has given way to the skill's own. Its time is read
    // right after the last snare ends, before much of it has run down.
    EXPECT_NEAR(enemies[0]->abnormalStates.ImmobilizeLastTime, Sub(2003, 2), 0.05f);
}

TEST_F(HeroSkillsTest, TheStunningAreaCatchesEachEnemyOnce) {
    StageCast(kRider, {{2, 0}, {-2, 0}}, kFar);
    // Worth exactly one hit of the skill, so that HitsOn counts it as 1.
    const DamageContext hit = Blow(kAttack * Row(2001).EffectMainValue[0] / 100);
    level->CreateSkillEntity(EnumEntity::hero_2_skill_1, LogicType::Of<EntitySkill302001>(),
                             EntityDataSkill302001::Create(*level, kPlayerSideId, Row(2001), hit, {}, {}));
    // In, out and in again: the second entry must not hurt the enemy once more.
    for (float x : {2.f, 9.f, 2.f}) {
        enemies[0]->MoveTo({x, 0});
        driver.Wait(0.1f);
    }
    EXPECT_THAT(Hits(2001), ElementsAre(1, 0));
    EXPECT_TRUE(enemies[0]->abnormalStates.Stun);
}

TEST_F(HeroSkillsTest, TheGaleCarriesItsVictimsStraightToItsFarEdge) {
    const float length = Sub(3001, 0), half = Sub(3001, 1) / 2;
    StageCast(kArcher, {{1, 0}, {length - 0.5f, 1}, {2, half + 0.1f}});
    caster->UseSkill1();
    ASSERT_TRUE(Appears<EntitySkill303001>() && Ends<EntitySkill303001>());
    // The gale may be gone a moment before the last push has ended.
    driver.Wait(0.1f);
    EXPECT_THAT(Hits(3001), ElementsAre(1, 1, 0));
    // Only the distance along the gale changes: the first goes from (1, 0) to (length, 0), while
    // the second keeps its 1 to the side.
    EXPECT_LT(Distance(enemies[0]->Position(), {length, 0}), 0.01f);
    EXPECT_LT(Distance(enemies[1]->Position(), {length, 1}), 0.01f);
    EXPECT_FALSE(IsChanting());
}

TEST_F(HeroSkillsTest, TheArrowBouncesAmongThoseNearItAsOftenAsItMayEvenOnLongFrames) {
    // The first two are 1.3 apart and can pass the arrow between them. The third is 0.7 farther
    // from the second than a bounce may go.
    StageCast(kArcher, {{3, 0}, {4.3f, 0}, {4.5f + Sub(3003, 1) + 0.5f, 0}});
    for (int casts = 1; casts <= 3; ++casts) {
        caster->UseSkill3();
        ASSERT_TRUE(Appears<EntitySkill303003>());
        for (int frame = 0; frame < 12; ++frame) driver.GetEngine().RunFrame(Engine::kLongestStep);
        const std::vector<int> hits = Hits(3003);
        // Each cast gives the first hit and then Sub(3003, 0) bounces. How they fall between the
        // two is left open, but a long step may not swallow one.
        EXPECT_EQ(hits[0] + hits[1], casts * (1 + Sub(3003, 0)));
        EXPECT_THAT(Shown<EntitySkill303003>(), testing::IsEmpty());
    }
    EXPECT_THAT(Hits(3003), ElementsAre(testing::Ge(3), testing::Gt(0), 0));
}

TEST_F(HeroSkillsTest, TheBeamKeepsItsAimAndItsRealTimeAndHoldsTheMageUntilItEnds) {
    StageCast(kMage, {{1, 0}, {Sub(4001, 2) - 0.1f, 0}, {0, 2}});
    caster->UseSkill1();
    ASSERT_TRUE(Appears<EntitySkill304001>());
    level->SpeedUp(0.3f);
    driver.Wait(0.1f);
    // Out of the beam after its first beat. If the beam followed its target, the enemy at (0, 2)
    // would be hit as well.
    enemies[0]->MoveTo({0, 1});
    level->Pause();
    driver.Wait(3);
    level->Resume(0.3f);
    // With the 0.1 seconds before the pause this comes to 0.2 short of the beam's full time, and
    // the next wait goes 0.1 past it. Neither the slow speed nor the three paused seconds may
    // count.
    driver.Wait(Sub(4001, 0) - 0.3f);
    EXPECT_TRUE(IsChanting());
    driver.Wait(0.3f);
    EXPECT_FALSE(IsChanting());
    EXPECT_NE(Playing(), "skill_01");
    EXPECT_TRUE(Ends<EntitySkill304001>());
    // The enemy who stayed takes a hit for each beat. A beam of 3 seconds with a beat of 0.5 would
    // give 6.
    EXPECT_THAT(Hits(4001), ElementsAre(1, std::round(Sub(4001, 0) / Sub(4001, 1)), 0));
}

TEST_F(HeroSkillsTest, AVolleyGoesToTheArmyBeingFoughtAndLosesOneBeatForEachFallenTarget) {
    StageCast(kMage, {{3, 0}, {0, Sub(4003, 1) + 1}});
    const Unit& bystander = AddMonster(1, {0, -5.5f});
    // The volley may divide its missiles between the soldier and the hero of the army being
    // fought, so only their sum is certain.
    const auto landed = [&] { return HitsOn(*enemies[0], 4003) + HitsOn(Hero(kRobot), 4003); };
    caster->UseSkill3();
    driver.Wait(2.5f);
    EXPECT_EQ(landed(), Sub(4003, 0));
    EXPECT_EQ(HitsOn(*enemies[1], 4003) + HitsOn(bystander, 4003), 0);

    // The hero keeps the wounds of the first volley, so the second is measured from here.
    const int before = HitsOn(Hero(kRobot), 4003);
    caster->UseSkill3();
    ASSERT_TRUE(Appears<EntitySkill304003>());
    Kill(*enemies[0]);
    driver.Wait(2);
    // The first missile may have been on its way to the fallen one, too.
    EXPECT_GE(HitsOn(Hero(kRobot), 4003) - before, Sub(4003, 0) - 2);
    EXPECT_THAT(Shown<EntitySkill304003>(), testing::IsEmpty());
}

TEST_F(HeroSkillsTest, AFallenMageFiresNoMoreButHerMissileFliesOn) {
    Stage({{{0, 0}, {kKnight, kMage}}, {{0, 4}}});
    // Stunned units do not strike, so the missile alone can hurt the target. The mage is stunned
    // as well, yet her skill is called directly.
    for (const auto& [id, unit] : level->allUnits) unit->BeStun(1000);
    driver.Wait(0.1f);
    Hero(kPlayerSideId, kMage).UseSkill3();
    ASSERT_TRUE(Appears<EntitySkill304003>());
    // Looked up while the missile is still loaded, as its data tells whom it is flying to.
    const Unit& target = *level->allUnits.At(Shown<EntitySkill304003>()[0]->Data().TargetEntityId);
    Kill(Hero(kPlayerSideId, kMage));
    EXPECT_FALSE(RunUntil([] { return Shown<EntitySkill304003>().size() > 1; }, 1));
    EXPECT_LT(target.GetCurrentHealthRate(), 1);
}

TEST_F(HeroSkillsTest, AShotWithoutATargetOrWithAForeignPayloadDoesNothing) {
    StageCast(kRider, {{1, 0}, {2, 0}}, kFar);
    level->CreateSkillEntity(EnumEntity::hero_2_skill_3, LogicType::Of<EntitySkill302003>(),
                             EntityDataSkill302003::Create(*level, kPlayerSideId, kNoId, Row(2003), Blow(10), {}));
    level->CreateSkillEntity(
        EnumEntity::hero_4_skill_3, LogicType::Of<EntitySkill304003>(),
        EntityDataSkill304003::Create(*level, kPlayerSideId, kNoId, Blow(10), {}, 9, Row(4003), {}));
    // An effect's data in place of a blade's: the entity must report the mismatch once and hurt
    // nobody.
    level->CreateSkillEntity(EnumEntity::hero_1_skill_1, LogicType::Of<EntitySkill301001>(),
                             EntityDataEffect::Create(*level, {1, 0}));
    driver.Wait(0.2f);
    EXPECT_EQ(Shown<EntitySkill302003>().size() + Shown<EntitySkill304003>().size(), 0u);
    EXPECT_EQ(log.TakeErrors("Entity Skill 301001"), 1);
    EXPECT_THAT(Hits(1001), ElementsAre(0, 0));
}

class ChantTest : public HeroSkillsTest, public testing::WithParamInterface<int> {};

// Runs once for each hero listed below. Each interruption must end the chant within the call
// itself, as no frame passes between the two.
TEST_P(ChantTest, EndsHoweverItIsInterrupted) {
    StageCast(GetParam(), {{1, 0}, {2, 0}});
    const std::function<void()> interruptions[] = {
        [&] { caster->BeStun(0.1f); },
        [&] {
            caster->ForceMove({0, 0.1f}, 0.1f);
        },
        [&] { caster->BeImmobilize(1000, EnumPreferenceEffect::Skill_2003); }};
    for (const auto& interrupt : interruptions) {
        caster->UseSkill1();
        driver.Wait(0.2f);
        // Used again in the middle of the chant, which must neither end it nor upset the
        // interruption that follows.
        caster->UseSkill1();
        driver.Wait(0.2f);
        EXPECT_TRUE(IsChanting());
        interrupt();
        EXPECT_FALSE(IsChanting());
        // Long enough for the stun or the push to pass before the next round, and for a blow that
        // should have been called off to land after all.
        driver.Wait(1);
    }
    EXPECT_EQ(enemies[0]->GetCurrentHealthRate(), 1);

    caster->UseSkill1();
    caster->UseSkill3();
    EXPECT_TRUE(RunUntil([&] { return !IsChanting(); }, 1));
}

INSTANTIATE_TEST_SUITE_P(Heroes, ChantTest, testing::Values(kRider, kArcher, kMage));

}  // namespace
}  // namespace Orvane
