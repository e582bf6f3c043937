/*
 * Tests the battle HUD in the running game while no battle runs behind it. Each test adjusts the
 * map or a skill first, opens the HUD, and then calls the methods that a battle would call, such
 * as RefreshHero or RemoveOffScreenTips. What comes of it is read from the shown objects, and what
 * the HUD asks of the battle is read from counters of its events. Counters have to be set up
 * before the action that they measure, since they start from zero when asked for.
 */
#include "hud_test.h"

#include "battle/control/camera_control.h"
#include "core/events/battle_events.h"
#include "core/sound/sound_extension.h"
#include "data/managers/data_neuts.h"
#include "data/managers/data_skill.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "ui/battle/hud/position_cells.h"

namespace Orvane::Test {
namespace {

using Edge = EdgePlace::Edge;

// The side id of the second army, as OpenHud numbers them; the first is the player's.
constexpr int kRobot = 2 * kSideIdStep;

// For cool-downs that a test cannot wait out.
template <class View>
View& Editable(const View* view) {
    // Changes the very row that was handed in and not a copy, so edit it before the HUD takes its
    // values from it.
    return const_cast<View&>(*view);
}

// The line from the middle to the point is cut at the frame's edge, and the place is then pulled
// in by half the marker, to at most 375 - 50 = 325 and 667 - 30 = 637. For 1000, 100 the line
// meets x = 375 at y = 100 * 0.375 = 37.5, and only x has to be pulled in.
TEST(PlaceOnEdge, SitsInsideTheFrameOnTheLineToThePoint) {
    const struct {
        Vector2 point, place;
        Edge edge;
    } cases[] = {
        {{1000, 100}, {325, 37.5f}, Edge::Right},
        {{-1000, 0}, {-325, 0}, Edge::Left},
        {{-100, -1000}, {-66.7f, -637}, Edge::Down},
        {{0, 900}, {0, 637}, Edge::Up},
        {{750, 1330}, {325, 637}, Edge::Right},
        {{-750, 1340}, {-325, 637}, Edge::Up},
        {{0, 0}, {-325, 0}, Edge::Left},
    };
    // The two cases near a corner differ in the edge that the line meets first: 375 / 750 = 0.5
    // comes before 667 / 1330 = 0.5015, which gives Right, but 667 / 1340 = 0.498 comes before
    // 0.5, which gives Up. The middle itself has no direction and counts as Left.
    for (const auto& expected : cases) {
        const EdgePlace place = PlaceOnEdge(expected.point, {750, 1334}, {100, 60});
        EXPECT_LT(Distance(place.position, expected.place), 0.01f) << expected.point.x << ", " << expected.point.y;
        EXPECT_EQ(place.edge, expected.edge) << expected.point.x << ", " << expected.point.y;
    }
}

TEST_F(HudTest, TheTimerAsksForTheSettlementOnceAndTheNextBattleStartsAfresh) {
    const int& requests = Count<ChangeBattleStateEventArgs>();
    map->BattleTime = 2;
    UIBattlingForm& hud = OpenHud();
    const Label& timer = *driver.Shown("battleCountDownText").Get<Label>();
    EXPECT_EQ(timer.Text(), "2S");
    // One army is out of this battle, so the 6 at the end shows that the next one counts afresh.
    hud.RemoveOffScreenTips(kRobot, PositionType::Player);
    driver.Wait(1.9f);
    // The text goes by whole ticks: it still says 1 when a tenth of a second is left.
    EXPECT_EQ(timer.Text(), "1S");
    EXPECT_EQ(timer.color, kRed);
    EXPECT_EQ(requests, 0);
    driver.Wait(0.3f);
    // One more tick after the end must neither count below zero nor ask a second time.
    hud.RefreshBattleTime();
    driver.Frame();
    EXPECT_EQ(timer.Text(), "0S");
    EXPECT_EQ(requests, 1);

    // Closed in the middle of the last pulse.
    hud.ShowBattleResult();
    hud.Close();
    driver.Frame();
    map->BattleTime = 60;
    // The same form is opened again, so the red colour, the swollen scale and the title of the
    // last battle would still be there if opening did not reset them.
    ASSERT_EQ(&OpenHud(), &hud);
    driver.Wait(1.5f);
    EXPECT_EQ(timer.Text(), "59S");
    EXPECT_EQ(timer.color, kWhite);
    EXPECT_EQ(timer.Object().LocalScale().x, 1);
    EXPECT_FALSE(IsShown("UIBattlingForm/titleText"));
    Play("expect surviveNumText 6\ntap exitBtn\nuntil UIBattleExitForm 1");
}

TEST_F(HudTest, TheResultFixesThePlaceStopsTheTimerAndTakesAwayTheLeaveForm) {
    // The one refresh below takes 21 to 20, which is where the text must still stand after the
    // result.
    map->BattleTime = 21;
    UIBattlingForm& hud = OpenHud();
    int countDownSound = 0;
    Play("tap exitBtn\nuntil UIBattleExitForm 1");
    // Listens only during the refresh, so that the id caught is the countdown's and no later sound
    // replaces it.
    GameEntry::Sound().onPlay.Add(hud, [&](int serialId, const Parcel&) { countDownSound = serialId; });
    hud.RefreshBattleTime();
    GameEntry::Sound().onPlay.Remove(hud);
    ASSERT_TRUE(GameEntry::Sound().IsPlaying(countDownSound));
    // Three of the six armies fall, which leaves the player in 3rd place.
    for (int army = 2; army <= 4; ++army) hud.RemoveOffScreenTips(army * kSideIdStep, PositionType::Player);

    hud.ShowBattleResult();
    // This army falls after the result, so neither the place nor the number of survivors may
    // change.
    hud.RemoveOffScreenTips(5 * kSideIdStep, PositionType::Player);
    EXPECT_FALSE(GameEntry::Sound().IsPlaying(countDownSound));
    Play("gone UIBattleExitForm 0.1\ntap exitBtn\nwait 1.4\nexpect rankText 3rd place\nexpect surviveNumText 3");
    Play("expect battleCountDownText 20S\nuntil UIBattlingForm/titleText 0.1");
    EXPECT_FALSE(IsShown("UIBattleExitForm"));
}

TEST_F(HudTest, OnlyConfirmingTheLeaveFormAsksForTheSettlement) {
    const int& requests = Count<ChangeBattleStateEventArgs>();
    OpenHud();
    // The counter runs on through the loop, so the button that confirms has to come last: the two
    // before it must leave it at 0.
    for (const std::string button : {"noBtn", "closeBtn", "yesBtn"}) {
        Play("tap exitBtn\nwait 0.4\ntap UIBattleExitForm/" + button + "\ngone UIBattleExitForm 0.1\nwait 0.1");
        EXPECT_EQ(requests, button == "yesBtn") << button;
    }
}

TEST_F(HudTest, TheArmySkillCoolsDownAlongsideItsDuration) {
    SkillData& skill = Editable(GetData<DataSkill>().GetSkillData(kArmySkillId));
    // This one is in milliseconds and the duration in seconds: the texts below start at 2.0 and
    // 1.0.
    skill.CoolDownValue = 2000;
    skill.SkillDurationTime = 1;
    const int& uses = Count<BattleFireArmsSkillEventArgs>();
    const int& ends = Count<BattleArmsSkillLoseEfficacyEventArgs>();
    UIBattlingForm& hud = OpenHud();
    // The second tap falls within the duration and must not fire the skill again.
    Play("tap armsSkillBtn\nexpect skillCountDownText 1.0\nuntil durationCountDownMask 0.5\ntap armsSkillBtn");
    Play("until coolCountDownMask 0.7\nwait 0.5\nexpect skillCountDownText 0.5");
    // Both clocks start with the tap. The duration took 1 second and the wait 0.5, so 0.5 of 2
    // seconds is left, a quarter of the circle.
    EXPECT_NEAR(driver.Shown("coolCountDownMask").Get<Image>()->fillAmount, 0.25f, 0.03f);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(ends, 1);
    Play("gone skillCountDownText 0.6");

    // A skill without a duration shows its cool-down at once and never reports an end, so ends
    // stays at 1.
    skill.SkillDurationTime = -1;
    hud.InitArmsSkill();
    Play("tap armsSkillBtn\nexpect skillCountDownText 2.0\nuntil coolCountDownMask 0.5");
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(HudTest, AHerosSkillFiresOnlyWithFullRageAndLifeAndNoEscape) {
    const int& uses = Count<BattleFireHeroSkillEventArgs>();
    UIBattlingForm& hud = OpenHud();
    const auto tapFires = [&] {
        // The counter runs through the whole test, so only a rise during this tap means that the
        // skill fired.
        const int before = uses;
        Play("tap UIBattlingForm/heroList/skillBtn\nwait 0.05");
        return uses > before;
    };
    const Slider& rage = *driver.Shown("heroAngerSlider").Get<Slider>();
    EXPECT_EQ(rage.Value(), 0.5f);
    EXPECT_FALSE(tapFires());
    hud.RefreshHero(kKnight, 1, 1000, 0.5f);
    EXPECT_FALSE(tapFires());
    hud.RefreshHero(kKnight, 0.5f, 0, 0);
    EXPECT_TRUE(IsShown("skillOkSkeletonFire"));
    EXPECT_TRUE(tapFires());
    hud.RefreshHero(kKnight, 0.5f, 0, 0);
    EXPECT_EQ(rage.Value(), 0);
    hud.RefreshHero(kKnight, 0, 1000, 0);
    EXPECT_FALSE(tapFires());
    EXPECT_NE(driver.Shown("UIBattlingForm/heroIcon").Get<Image>()->material, nullptr);

    Editable(GetData<DataSkill>().GetSkillData(1001)).CoolDownType = SkillCoolDownType::time;
    hud.InitHeroList();
    hud.RefreshHero(kKnight, 1, 1000, 0);
    // With a skill that cools down by time, the slider stays empty whatever rage comes in. It is
    // looked up again, because rage was bound before InitHeroList ran.
    EXPECT_EQ(driver.Shown("heroAngerSlider").Get<Slider>()->Value(), 0);
    EXPECT_FALSE(tapFires());
}

TEST_F(HudTest, ABuffWonAgainRestartsItsOneCell) {
    Editable(GetData<DataNeuts>().GetBattleBuffData(102)).Duration = 2.9f;
    const int& ends = Count<BattleBuffLoseEfficacyEventArgs>();
    UIBattlingForm& hud = OpenHud();
    hud.AddBuff(102);
    // The cell shows whole seconds, 2 for 2.9 and 1 for the 1.4 that are left after the wait.
    Play("expect buffList/#0 2\nwait 1.5\nexpect buffList/#0 1");
    hud.AddBuff(103);
    hud.AddBuff(102);
    // Two cells for three calls: 102 was won again and keeps its cell.
    EXPECT_EQ(driver.Shown("buffList").ChildCount(), 2);
    // The restarted 102 still shows 1 after 1.9 seconds, when its first run would be long over. By
    // 2.1 seconds its whole seconds are used up, the cell goes, and 103 moves up to the first
    // place with its 18.
    Play("wait 1.9\nexpect buffList/#0 1\nwait 0.2\nexpect buffList/#0 18");
    EXPECT_EQ(ends, 1);
    hud.Close();
    driver.Frame();
    // Closing the HUD also ends the buff that was still running.
    EXPECT_EQ(ends, 2);
}

TEST_F(HudTest, MessagesTakeTheirTurns) {
    UIBattlingForm& hud = OpenHud();
    hud.AddMessage("first");
    hud.AddMessage("second");
    // A message has about 2.5 seconds: the first is still there after 2.4, and the second has
    // replaced it by 2.6.
    Play("wait 2.4\nexpect messageText first\nwait 0.2\nexpect messageText second\ngone messageBg 2.5");
}

TEST_F(HudTest, AMarkerShowsWhileItsTargetIsJustOutOfView) {
    UIBattlingForm& hud = OpenHud();
    const Rect view = Camera::Main()->View();
    const Vector2 right{view.Max().x + 1, view.Centre().y};
    EXPECT_FALSE(IsShown("offScreenTips/#0"));
    hud.AddOffScreenTips(kRobot, right, PositionType::Player, 4000);
    // In view there is no marker, but the health is kept: the 1000 of 4000 given here show up
    // below as 1.00k and a quarter of the slider.
    hud.UpdateOffScreenTips(kRobot, view.Centre(), PositionType::Player, 1000, 4000);
    EXPECT_FALSE(IsShown("offScreenTips/#0"));
    // Too far out is as good as in view: 101 units beyond the edge there is no marker either.
    hud.UpdateOffScreenTips(kRobot, right + Vector2{100, 0}, PositionType::Player, kHealthUnchanged, kHealthUnchanged);
    EXPECT_FALSE(IsShown("offScreenTips/#0"));

    hud.UpdateOffScreenTips(kRobot, right, PositionType::Player, kHealthUnchanged, kHealthUnchanged);
    EXPECT_EQ(driver.Text("offScreenTips/playerNameText"), "<color=red>Bo");
    EXPECT_EQ(driver.Text("playerBloodText"), "1.00k");
    EXPECT_EQ(driver.Shown("playerBloodSlider").Get<Slider>()->Value(), 0.25f);
    EXPECT_EQ(driver.Shown("directionalArrow/#0").Name(), "right");
    EXPECT_FALSE(IsShown("directionalArrow/#1"));
    // The marker touches the right edge of the screen, which is 750 wide here.
    EXPECT_NEAR(driver.Shown("offScreenTips/#0").Rectangle()->WorldBounds().Max().x, 750, 0.1f);

    hud.AddOffScreenTips(7, right, PositionType::Boss, 100);
    hud.UpdateOffScreenTips(7, {view.Centre().x, view.y - 1}, PositionType::Boss, kHealthUnchanged, kHealthUnchanged);
    EXPECT_TRUE(IsShown("UIBattleInfoPositionCell/down"));
    hud.RemoveOffScreenTips(7, PositionType::Boss);
    EXPECT_FALSE(IsShown("UIBattleInfoPositionCell"));
    // A boss is not an army, so its end leaves the number of survivors alone.
    EXPECT_EQ(driver.Text("surviveNumText"), "6");
}

TEST_F(HudTest, MarkersInOneDirectionMakeWayForTheNearestAndStayInTheFrame) {
    // Has to be set before OpenHud, which makes one army for each of the map's players.
    map->Player = 9;
    UIBattlingForm& hud = OpenHud();
    const Rect view = Camera::Main()->View();
    const SceneObject& frame = driver.Shown("offScreenTips");
    const Rect inside = frame.Rectangle()->WorldBounds();
    // A boss and eight armies in about one direction, each a little farther off than the one before.
    const struct {
        const char* where;
        Vector2 from, step;
    } layouts[] = {
        {"beyond the right edge", {view.Max().x + 0.1f, view.Centre().y}, {0.2f, 0.05f}},
        {"beyond the top right corner", view.Max() + Vector2{0.1f, 0.1f}, {0.15f, 0.2f}},
    };
    for (const auto& layout : layouts) {
        hud.AddOffScreenTips(1, layout.from, PositionType::Boss, 1);
        for (int army = 2; army <= map->Player; ++army)
            hud.AddOffScreenTips(army * kSideIdStep, layout.from + layout.step * static_cast<float>(army),
                                 PositionType::Player, 5000);
        std::vector<Rect> before;
        for (int frames = 0; frames < 2; ++frames) {
            driver.Frame();
            std::vector<Rect> shown;
            bool gaveWay = false;
            // The boss's marker came last; the nearest comes first here.
            const auto& markers = frame.Children();
            for (std::size_t i = 0; i < markers.size(); ++i) {
                // Goes through the children from the last one round to the first: with nine
                // markers the order is 8, 0, 1 and so on up to 7.
                const SceneObject& marker = *markers[(i + markers.size() - 1) % markers.size()];
                if (!marker.IsActive()) {
                    gaveWay = true;
                    continue;
                }
                EXPECT_FALSE(gaveWay) << layout.where << ": a farther marker is shown where a nearer gave way";
                // Markers that only touch may meet to a hundredth of a pixel.
                const Rect bounds = marker.Rectangle()->WorldBounds();
                const Rect rect = Rect::Around(bounds.Centre(), bounds.Size() - Vector2{0.01f, 0.01f});
                EXPECT_TRUE(inside.Contains(rect.Min()) && inside.Contains(rect.Max())) << layout.where;
                for (const Rect& other : shown) EXPECT_FALSE(rect.Overlaps(other)) << layout.where;
                shown.push_back(rect);
            }
            EXPECT_GE(shown.size(), 4u) << layout.where;
            // A frame that changes nothing moves nothing.
            if (frames == 1) {
                EXPECT_EQ(shown, before) << layout.where;
            }
            before = shown;
        }
        // Only the boss is taken out. The armies stay, and the next layout uses their ids again.
        hud.RemoveOffScreenTips(1, PositionType::Boss);
    }
}

// Angles turn counter-clockwise from straight up. A hero to the right of the centre needs an arrow
// to the left, 90 degrees; one at 2, 2 needs it down to the left, 135, where the label would stand
// on its head and the reversed one takes over.
TEST_F(HudTest, TheEscapeArrowPointsAtTheMapsCentreWithItsLabelUpright) {
    UIBattlingForm& hud = OpenHud();
    const struct {
        Vector2 hero;
        float angle;
        const char* label;
    } cases[] = {{{2, 0}, 90, "escape_text_upright"},
                 {{-2, 0}, -90, "escape_text_upright"},
                 {{2, 2}, 135, "escape_text_reversed"}};
    for (const auto& expected : cases) {
        hud.UpdateLeaveDrugArrow(true, expected.hero);
        const SceneObject& arrow = driver.Shown("leave_drug_arrow");
        EXPECT_NEAR(arrow.LocalAngle(), expected.angle, 0.01f);
        const Vector2 offset = arrow.Position() - Camera::Main()->WorldToScreenPoint(expected.hero);
        // The arrow keeps 200 pixels from the hero, on the side towards the centre.
        EXPECT_LT(Distance(offset, Rotated({0, 200}, expected.angle)), 0.1f);
        EXPECT_EQ(driver.Shown("leave_drug_arrow/#0").Name(), expected.label);
    }
    hud.UpdateLeaveDrugArrow(false, {});
    EXPECT_FALSE(IsShown("leave_drug_arrow"));
}

TEST_F(HudTest, TheJoysticksDotStopsAtTheRingsEdgeOnAnyScreen) {
    Screen::Set({1500, 3120});
    OpenHud();
    CameraControl& camera = *Camera::Main()->Object().Get<CameraControl>();
    // Sets the camera's touch state by hand, as if a finger were down at 600, 900.
    camera.isCatch = true;
    camera.touchBeginPos = {600, 900};
    // A drag of 30, 40 is 50 long and moves the dot in full. One of 900 to the left is cut to the
    // ring's 200, so the dot stops at 400.
    for (const auto& [drag, dot] : {std::pair<Vector2, Vector2>{{30, 40}, {630, 940}}, {{-900, 0}, {400, 900}}}) {
        camera.movePoint = drag;
        driver.Frame();
        EXPECT_LT(Distance(driver.Shown("handle_point").Position(), dot), 0.1f);
    }
    EXPECT_NEAR(driver.Shown("handle_point").LocalAngle(), 90, 0.01f);
    camera.isCatch = false;
    Play("gone handle_circle 0.1");
}

TEST_F(HudTest, AFullHudTakesThePointerOnlyOnItsButtonsAndFewDrawCalls) {
    map->Player = 12;
    UIBattlingForm& hud = OpenHud();
    // Measured before anything is added, so that the limit below holds for the additions alone.
    const int withBareHud = Stage::Draw().DrawCalls();
    const Rect view = Camera::Main()->View();
    for (int army = 2; army <= map->Player; ++army)
        hud.AddOffScreenTips(army * kSideIdStep, view.Centre() + Rotated({0, view.height / 2 + 4}, army * 32.f),
                             PositionType::Player, 5000);
    hud.AddOffScreenTips(1, view.Max() + Vector2{1, 1}, PositionType::Boss, 1);
    hud.AddOffScreenTips(2, view.Min() - Vector2{1, 1}, PositionType::Guide, 1);
    for (int buff : {102, 103, 104, 105}) hud.AddBuff(buff);
    hud.AddMessage("Hello");
    hud.RefreshHero(kKnight, 1, 1000, 0);
    hud.UpdateLeaveDrugArrow(true, {1, 1});
    driver.Wait(0.5f);

    EXPECT_LE(Stage::Draw().DrawCalls() - withBareHud, 10);
    // A graphic that takes the pointer without belonging to a button would keep touches from
    // whatever lies behind the HUD.
    hud.Object().Walk([](SceneObject& object) {
        const Graphic* graphic = object.Get<Graphic>();
        EXPECT_TRUE(!graphic || !graphic->raycastTarget || object.GetInParents<Button>()) << object.Name();
    });
}

}  // namespace
}  // namespace Orvane::Test
