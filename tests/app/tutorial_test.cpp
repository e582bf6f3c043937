// The tutorial as one chain, through the battle and the menus.
#include "ui/common/tutorial.h"

#include <vector>

#include "battle/control/level_control.h"
#include "core/game_entry.h"
#include "drive/autoplay.h"
#include "drive/object_path.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/framework/form_module.h"
#include "platform/outside/save_store.h"
#include "support/drive_test.h"

namespace Orvane::Test {
namespace {

using Drive::FindShown;

std::string ScenarioFile(const std::string& name) { return ReadFile(TestsFolder() + "/scenarios/" + name).value(); }

class TutorialTest : public DriveTest {
protected:
    // Written before a test starts its game, so that each run begins with the settings the
    // scenario was made for.
    TutorialTest() { WriteFileSafely(dataFolder / "settings.json", ScenarioFile("fixtures/tutorial/settings.json")); }

    // Begins a new run from `record`, given as the text of the player's file. The restart has to
    // come first: quitting saves the running game's record and would overwrite a file written
    // before it.
    void StartFrom(const std::string& record) {
        driver.Restart();
        WriteFileSafely(dataFolder / "player.json", record);
        Play("until UIMainForm\nwait 0.5");
    }

    std::string SavedRecord() {
        // A save may still be waiting in the store, so it is flushed before the file is read.
        Service<SaveStore>().Flush();
        return ReadFile(dataFolder / "player.json").value();
    }

    void WinTheBattle() {
        Play(R"(obey 106 60
                follow UIBattlingForm/armsSkillBtn
                obey 108
                follow UIBattlingForm/heroList/#0
                obey 111 120
                until UISettlementForm/confirmBtn
                wait 1
                tap UISettlementForm/confirmBtn)");
    }

    // Taps where the finger points for as long as it does, and otherwise heads for the battle button.
    void ReachAMatch() {
        // Bounds the loop at 25 rounds of 0.6 s, about 15 s of waiting. If no match has come by
        // then, the check after the loop fails the test.
        constexpr int kMostTaps = 25;
        for (int taps = 0; taps < kMostTaps; ++taps) {
            driver.Wait(0.6f);
            if (FindShown("UIBattleMatchForm")) break;
            // The finger goes first, since while it points, taps elsewhere are meant to do
            // nothing. Next comes the popup, which would cover the buttons, and then the way from
            // the hero tab back to the battle tab.
            if (Tutorial::PointedAt())
                driver.TapAt(driver.Shown("finger_skeleton").Position());
            else if (FindShown("UINewHeroShowForm"))
                driver.Tap("UINewHeroShowForm/closeBtn");
            else
                driver.Tap(FindShown("UIHeroForm") ? "UIMainForm/battle_toggle" : "UIBattlePrepareForm/battle_btn");
        }
        // A limit of 0 asks for the state at this moment: the match is up, and no mask or dialogue
        // of the tutorial remains over it.
        Play("until UIBattleMatchForm 0\ngone UIGuideForm/mask 0\ngone UIGuideTipsForm/dialogue 0");
    }

    // The forms that the player sees: a tab, a popup or a button that went through would change them.
    static std::vector<std::string> VisibleForms() {
        std::vector<std::string> forms;
        for (const UIFormLogic* form : GameEntry::UI().GetAllLoadedUIForms())
            if (form->Visible()) forms.push_back(form->AssetName());
        return forms;
    }

    // On the tabs, the top bar and the middle of the screen, wherever the hole is not.
    void ExpectTapsOutsideTheHoleToDoNothing() {
        const SceneObject* target = Tutorial::PointedAt();
        const std::string before = SavedRecord();
        const std::vector<std::string> formsBefore = VisibleForms();
        for (float x : {0.1f, 0.5f, 0.7f, 0.92f})
            for (float y : {0.04f, 0.2f, 0.35f, 0.78f, 0.92f})
                if (const Vector2 point = Screen::Size() * Vector2{x, y};
                    !target->Rectangle()->ContainsWorldPoint(point))
                    driver.TapAt(point);
        driver.Wait(0.5f);
        EXPECT_EQ(Tutorial::PointedAt(), target);
        EXPECT_EQ(VisibleForms(), formsBefore);
        EXPECT_EQ(SavedRecord(), before);
    }
};

TEST_F(TutorialTest, StrayTapsDoNotUpsetItAndQuittingAtAnyStepLeavesAGameThatGoesOn) {
    // Collects each state that the tutorial saves, beginning with the fixture's. These are the
    // records a player could be left with by quitting along the way.
    std::vector<std::string> records{ScenarioFile("fixtures/tutorial/player.json")};
    StartFrom(records[0]);
    const std::string scenario = ScenarioFile("tutorial.drive");
    for (const std::string_view line : Split(scenario, '\n')) {
        SCOPED_TRACE(line);
        if (line.starts_with("follow")) {
            // The stray taps come just before a `follow` line, when the finger is up and the step
            // still has to be done. The line then plays as usual, which shows that they did not
            // block it.
            Play("wait 0.3\nuntil finger_skeleton");
            ExpectTapsOutsideTheHoleToDoNothing();
        }
        Play(line);
        // Only a record that differs from the last one is kept, so lines that save nothing add no
        // run below.
        if (SavedRecord() != records.back()) records.push_back(SavedRecord());
    }

    // After the whole chain, a fresh start from its last record must find none of the steps due.
    StartFrom(records.back());
    for (GuideStep step : {GuideStep::GuideBattle, GuideStep::GuideUnlockHero, GuideStep::GuideSwapHero,
                           GuideStep::GuideUpgradeHero, GuideStep::GuideStartBattle})
        EXPECT_FALSE(Tutorial::IsDue(step)) << static_cast<int>(step);

    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        StartFrom(record);
        // A record from before the tutorial battle was finished starts that battle at its first
        // guide, 101. From any other, following the finger where there is one must lead to a
        // match.
        if (Tutorial::IsDue(GuideStep::GuideBattle))
            EXPECT_EQ(Drive::FindLevel()->CurrentGuideId(), 101);
        else
            ReachAMatch();
    }
}

TEST_F(TutorialTest, ARecordWithNoStepsAndNoHeroToUnlockGetsThroughToAMatch) {
    // GuideInfo is present but has no entries, so the game has to cope without any stored step.
    StartFrom(R"({"userData": {"GuideInfo": {}}})");
    WinTheBattle();
    Play("wait 0.5\ngone UIGuideForm/mask 0\ngone UIGuideTipsForm/dialogue 0");
    ReachAMatch();
    Play("until UIBattlingForm/exitBtn");
}

TEST_F(TutorialTest, ItsBattleIsWonByOneWhoDawdlesAndOverlooksTheCircle) {
    StartFrom(ScenarioFile("fixtures/tutorial/player.json"));
    Play("obey 106 60\nfollow UIBattlingForm/armsSkillBtn\nobey 107\ndrag 30 120 2\nwait 15");
    // Dragging about and then waiting 15 s has not moved the guide on from 107, and the battle has
    // not ended meanwhile. The lines below then carry it on to the end.
    EXPECT_EQ(Drive::FindLevel()->CurrentGuideId(), 107);
    Play("obey 108\nfollow UIBattlingForm/heroList/#0\nobey 111 120");
}

}  // namespace
}  // namespace Orvane::Test
