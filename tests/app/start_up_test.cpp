/*
 * Runs the whole game under a driver, from launch to the level, and checks what it shows, what it
 * stores and how it ends. The fixture's tests share one data folder per test, so a restart finds
 * the files of the run before it. The tests of broken assets build their own driver on a copy of
 * the assets, since they remove and cut files there.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "app/launch/builtin_data_component.h"
#include "app/procedures/procedure_level.h"
#include "core/events/menu_events.h"
#include "core/sound/sound_extension.h"
#include "data/player/data_player.h"
#include "drive/script.h"
#include "platform/base/files.h"
#include "platform/engine/rect_transform.h"
#include "platform/framework/localization.h"
#include "platform/framework/resources.h"
#include "platform/framework/settings.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "support/drive_test.h"

namespace Orvane::Test {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

// Why the game ends within that time; empty when it goes on.
std::string FailureWithin(Drive::Driver& driver, float seconds) {
    // The wait may be broken off by a StepFailure when the game ends. That is the expected outcome
    // here, so it is swallowed and the engine is asked for the reason.
    try {
        driver.Wait(seconds);
    } catch (const Drive::StepFailure&) {
    }
    return driver.GetEngine().Failure().value_or("");
}

class StartUpTest : public DriveTest {
protected:
    void WriteSettings(std::string_view json) { WriteFileSafely(dataFolder / "settings.json", json); }
    // Flushes first and then reads the file afresh, so the tests compare what is on disk and not
    // what the component holds in memory.
    KeyValueFile StoredSettings() {
        GameEntry::Setting().Flush();
        return KeyValueFile(dataFolder / "settings.json");
    }
    // With the agreement already stored, the start goes to the level without the panel. An ASSERT
    // that fails in here leaves only this helper, not the test that called it.
    void EnterLevel() {
        WriteSettings(R"({"Agreement": true})");
        Play("until LevelManager\nwait 0.1");
        ASSERT_TRUE(GameEntry::Procedure().IsIn<ProcedureLevel>());
    }
    static UserData& Record() { return GetData<DataPlayer>().userData; }
};

TEST_F(StartUpTest, TheFirstStartWaitsForTheAgreementAndTheSecondAsksNothing) {
    Play("until UIAgreementForm\nwait 3\nexpect UIAgreementForm/title Welcome to Orvane");
    const Slider& bar = *driver.Shown("UIUpdateResourceForm/progress").Get<Slider>();
    // Three seconds have gone by with the panel up, so a bar still at 0 shows that loading waits
    // for the answer.
    EXPECT_EQ(bar.Value(), 0);
    Play("tap UIAgreementForm/acceptBtn\ngone UIAgreementForm 0.05\nwait 1.25");
    // Half the bar in 1.25 s means about 2.5 s for all of it. The other half then fits into the
    // 1.4 s allowed for the level below.
    EXPECT_NEAR(bar.Value(), 0.5, 0.03);
    Play("until LevelManager 1.4");

    const KeyValueFile stored = StoredSettings();
    EXPECT_TRUE(stored.GetBool("Agreement"));
    EXPECT_EQ(stored.GetInt("Setting.Language"), 10);
    EXPECT_EQ(stored.GetFloat("Setting.MusicVolume"), 1);
    EXPECT_EQ(GameEntry::BuiltinData().buildInfo().value().InternalGameVersion, 1);
    EXPECT_EQ(Record().totalPlayNum, 1);

    // The second start has no step for the panel: it would hold up the level beyond the 3 s if it
    // came again.
    Play("restart\nuntil LevelManager 3");
    EXPECT_EQ(Record().totalPlayNum, 2);
    EXPECT_EQ(KeyValueFile(dataFolder / "preferences.json").GetInt("first_session"), 1);
}

TEST_F(StartUpTest, CancelQuitsAndTheNextStartAsksAgain) {
    Play("until UIAgreementForm\nwait 0.3");
    // The tap ends the game, which may surface as a StepFailure. What counts is checked below: the
    // engine is quitting, and with no failure to report.
    try {
        driver.Tap("UIAgreementForm/cancelBtn");
    } catch (const Drive::StepFailure&) {
    }
    EXPECT_TRUE(driver.GetEngine().IsQuitting());
    EXPECT_FALSE(driver.GetEngine().Failure());
    Play("restart\nuntil UIAgreementForm 1");
    // Refusing leaves no record of the player behind, not even after the second start has reached
    // the panel.
    EXPECT_FALSE(FileExists(dataFolder / "player.json"));
}

TEST_F(StartUpTest, StoredLanguageAndVolumeHold) {
    WriteSettings(R"({"Setting.Language": 40, "Setting.MusicVolume": 0.25})");
    // The button's text shows that the stored language is in force on the first panel, before
    // anything has been accepted.
    Play("until UIAgreementForm\nwait 0.3\nexpect UIAgreementForm/acceptBtn 同意\ntap UIAgreementForm/acceptBtn");
    Play("until LevelManager");
    EXPECT_EQ(StoredSettings().GetInt("Setting.Language"), 40);
    EXPECT_EQ(SoundExtension::GetVolume(GameEntry::Sound(), "Music"), 0.25f);
}

TEST_F(StartUpTest, ButtonsAndLinksOpenTheShippedPagesAndAcceptNothing) {
    Play("until UIAgreementForm\nwait 0.3\ntap UIAgreementForm/termsBtn\ntap UIAgreementForm/privacyBtn");
    SceneObject& description = driver.Shown("UIAgreementForm/des");
    // The place of the link depends on how the text is laid out, so a grid of points 10 apart
    // around the label is tried. The loops go on after a hit, so the last point on the link is the
    // one kept.
    std::optional<Vector2> onLink;
    for (float y = -100; y < 100; y += 10)
        for (float x = -250; x < 250; x += 10)
            if (description.Get<Label>()->LinkUnder(description.Position() + Vector2{x, y}) == "Pages/terms.html")
                onLink = description.Position() + Vector2{x, y};
    // Throws, and so fails the test, if no point of the grid was on the link.
    driver.TapAt(onLink.value());
    // A tap away from the text and the buttons. The list below has no fourth page, so it opened
    // nothing.
    driver.TapAt({20, 20});
    EXPECT_THAT(driver.OpenedPages(), testing::ElementsAre(EndsWith("Pages/terms.html"), EndsWith("Pages/privacy.html"),
                                                           EndsWith("Pages/terms.html")));

    // With the address emptied, a tap on the button must neither open a page, so the count stays
    // at 3, nor close the panel.
    GameEntry::Setting().SetString("Page.TermsOfService", "");
    Play("tap UIAgreementForm/termsBtn\nwait 0.1\nuntil UIAgreementForm 0");
    EXPECT_EQ(driver.OpenedPages().size(), 3u);
}

TEST_F(StartUpTest, GoingToTheBackgroundAndQuittingSaveTheRecordAndTheSettings) {
    EnterLevel();
    Record().userId = "in-the-background";
    GameEntry::Setting().SetInt("Probe", 1);
    // The record is read straight after the signal, without a frame in between, so it has to be
    // saved while the signal is handled.
    driver.GetEngine().onBackground.Emit(true);
    EXPECT_THAT(ReadFile(dataFolder / "player.json").value(), HasSubstr("in-the-background"));
    EXPECT_EQ(StoredSettings().GetInt("Probe"), 1);

    driver.GetEngine().onBackground.Emit(false);
    // New values, so that the files cannot pass on what going to the background wrote; only the
    // quit inside Restart is left to save them.
    Record().userId = "at-the-end";
    GameEntry::Setting().SetInt("Probe", 2);
    driver.Restart();
    EXPECT_THAT(ReadFile(dataFolder / "player.json").value(), HasSubstr("at-the-end"));
    EXPECT_EQ(StoredSettings().GetInt("Probe"), 2);
}

TEST_F(StartUpTest, ASceneChangeLoadsTheLevelAnewAndAnUnknownSceneEndsTheGame) {
    EnterLevel();
    // A Ref turns false once its object is destroyed. That tells a level loaded anew from the old
    // one left in place, which the procedure alone would not.
    const Ref<SceneObject> oldLevel = Scene::Find("LevelManager");
    GameEntry::Event().Fire<ChangeSceneEventArgs>(2);
    driver.Wait(0.2f);
    EXPECT_FALSE(oldLevel);
    EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedureLevel>());

    GameEntry::Event().Fire<ChangeSceneEventArgs>(77);
    // The reason must name the id that was asked for, so that a bad scene number can be traced.
    EXPECT_THAT(FailureWithin(driver, 0.2f), HasSubstr("scene data id :'77'"));
}

TEST_F(StartUpTest, ALevelWithoutItsLayoutIsSafeToRunAndToLeave) {
    WriteSettings(R"({"Agreement": true})");
    // Removed as soon as it is found, so the level has to run its frames, and then be left by the
    // restart, without it. Exactly one error is expected, not one a frame.
    driver.Until("LevelManager").DestroyNow();
    Play("wait 0.1\nrestart");
    EXPECT_EQ(log.TakeErrors("Can not find LevelPathManager instance in scene"), 1);
}

TEST_F(StartUpTest, ResourcesThatWouldHaveToBeDownloadedEndTheGame) {
    driver.Frame();
    GameEntry::Resource().mode = ResourceMode::Updatable;
    EXPECT_THAT(FailureWithin(driver, 0.2f), HasSubstr("resource mode"));
}

TEST(BrokenAssets, AnyTableOrConfigurationMissingOrCutEndsTheGameWithItsName) {
    const TempFolder assets;
    // The files are damaged in this copy, which leaves the built assets whole for the other tests.
    fs::copy(BuildFolder() + "/Assets", assets / "Assets", fs::copy_options::recursive);
    const auto expectFailure = [&](const fs::path& file) {
        // Declared before the driver and so destroyed after it: the log is still watched while the
        // game shuts down.
        LogWatch log;
        const TempFolder data;
        Drive::Driver driver({.dataFolder = data.Path(), .assetsFolder = assets.Path()});
        EXPECT_THAT(FailureWithin(driver, 1), HasSubstr(file.filename().string()));
        log.TakeErrors("");
    };

    // One of each kind of manager: a table of resources, one of rules, and one of several that a manager holds; the
    // configuration, and the words of the agreement panel.
    for (const char* name : {"DataTables/AssetsPath.bytes", "DataTables/Hero.bytes", "DataTables/RobotName.bytes",
                             "Configs/DefaultConfig.txt", "Localization/Words.txt"}) {
        const fs::path file = assets / "Assets/GameMain/" + name;
        const std::string whole = ReadFile(file).value();
        fs::remove(file);
        expectFailure(file);
        // Cut in the middle of a row: the last row of a table, a line halfway down a text.
        size_t cut = file.extension() == ".txt" ? whole.size() / 2 : whole.size() - 1;
        // A cut just behind a line break would leave only finished lines. One byte less takes that
        // break away too.
        if (whole[cut - 1] == '\n') --cut;
        WriteFileSafely(file, whole.substr(0, cut), OldFile::Drop);
        expectFailure(file);
        // Put back whole, so that the next name is the only thing wrong with its run.
        WriteFileSafely(file, whole, OldFile::Drop);
    }
}

// The scene is loaded at the start and the villagers' prefab when the first battle begins. The game ends after the
// frame that finds either missing, so what asked for it must write its line within that frame.
TEST(BrokenAssets, AMissingSceneOrPrefabIsLoggedByWhatAskedForItBeforeTheGameEnds) {
    const TempFolder assets;
    fs::copy(BuildFolder() + "/Assets", assets / "Assets", fs::copy_options::recursive);
    // Plays `script` without the named file, checks that the game ends with that file's name, and
    // hands the log to `checkLog`.
    const auto playWithout = [&](const std::string& name, std::string_view script,
                                 const std::function<void(LogWatch&)>& checkLog) {
        const fs::path file = assets / "Assets/GameMain/" + name;
        const std::string whole = ReadFile(file).value();
        // The file stays away until the inner block has ended, so the driver is gone before it is
        // written back.
        fs::remove(file);
        {
            LogWatch log;
            const TempFolder data;
            // Without the stored agreement the start would stop at the panel and never ask for the
            // missing file.
            WriteFileSafely(data / "settings.json", R"({"Agreement": true})");
            Drive::Driver driver({.dataFolder = data.Path(), .assetsFolder = assets.Path()});
            try {
                Drive::RunScript(driver, script);
            } catch (const Drive::StepFailure&) {
            }
            EXPECT_THAT(driver.GetEngine().Failure().value_or(""), HasSubstr(file.filename().string()));
            checkLog(log);
            log.TakeErrors("");
        }
        WriteFileSafely(file, whole, OldFile::Drop);
    };

    playWithout("Scenes/Level/Level.scene", "wait 5", [](LogWatch& log) {
        EXPECT_EQ(log.TakeErrors("Load scene 'Assets/GameMain/Scenes/Level/Level.scene' failure, error message '"), 1);
    });
    // The start succeeds without this prefab, so the script has to go on into a battle. The 30 s
    // are an upper bound, as the failure breaks the wait off.
    playWithout("Entities/FreeUnit.prefab",
                "until UIBattlePrepareForm/battle_btn\nwait 1\ntap UIBattlePrepareForm/battle_btn\nwait 30",
                [](LogWatch& log) {
                    // One line from the battle's loader for each villager that the entities failed to show.
                    const int lines = log.TakeWarnings("LevelControl Show entity failure with error message '");
                    // Without this check the comparison below would also pass with no warnings on
                    // either side.
                    EXPECT_GT(lines, 0);
                    EXPECT_EQ(lines, log.TakeWarnings("Show entity failure, entity id"));
                });
}

}  // namespace
}  // namespace Orvane::Test
