/*
 * Loads assets, configuration, settings and scenes through the framework and checks when their
 * results arrive and how failures are reported; an object pool is tested on its own. Requests are
 * made first and answered when frames run, so the tests ask, run frames and then compare the notes
 * left by callbacks and events. An asset that can't be loaded also ends up as the engine's
 * failure, which names the file.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/base/files.h"
#include "platform/framework/config.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/load_events.h"
#include "platform/framework/object_pool.h"
#include "platform/framework/resources.h"
#include "platform/framework/scenes.h"
#include "platform/framework/settings.h"
#include "support/framework_test.h"

namespace Orvane::Test {
namespace {

class Loading : public FrameworkTest {
protected:
    void Load(Owner owner, const std::string& path, int priority) {
        GameEntry::Resource().LoadAsset<TextAsset>(
            owner, path, priority, [](const TextAsset& asset) { Note(asset.text); },
            [](const std::string&) { Note("failed"); });
    }
    template <class Event>
    void Watch(const std::string& what) {
        GameEntry::Event().Subscribe<Event>(life, [this, what](const Event& event) {
            // The bus brings events of this type whoever caused them, so only those carrying this
            // test as user data are noted.
            if (event.userData.Is(this)) Note(what + " " + event.AssetName);
        });
    }
    // With no failure the search runs in an empty string and finds nothing.
    bool FailureNames(std::string_view file) { return engine->Failure().value_or("").find(file) != std::string::npos; }

    Lifetime life;
};

TEST_F(Loading, AssetsComeLaterByPriorityAndVariantAndOnlyToLivingOwners) {
    Provide("Assets/a.txt", "a");
    Provide("Assets/b.txt", "b");
    Provide("Assets/b.zh-cn.txt", "b in Chinese");
    GameEntry::Resource().SetCurrentVariant("zh-cn");
    Lifetime brief;
    Load(life, "Assets/a.txt", 0);
    Load(brief, "Assets/a.txt", 9);
    Load(life, "Assets/b.txt", 5);
    // Ends what was asked in the name of `brief`. Its request had the highest priority, so its "a"
    // would otherwise come first in the notes.
    brief.RenewRefs();
    EXPECT_EQ(TakeNotes(), Notes{});
    RunFrames(1);
    // Priority 5 comes before 0, though it was asked for later. b.txt is replaced by its variant,
    // while a.txt has none and is read as it is.
    EXPECT_EQ(TakeNotes(), (Notes{"b in Chinese", "a"}));
    EXPECT_FALSE(engine->Failure());
}

TEST_F(Loading, TheDiskIsAskedForAVariantOnceUntilTheVariantIsSetAgain) {
    Provide("Assets/a.txt", "a");
    Provide("Assets/a.zh-cn.txt", "a in Chinese");
    Provide("Assets/b.txt", "b");
    Resources& resources = GameEntry::Resource();
    const auto loadBoth = [&] {
        Load(life, "Assets/a.txt", 1);
        Load(life, "Assets/b.txt", 0);
        RunFrames(1);
    };
    resources.SetCurrentVariant("zh-cn");
    loadBoth();
    // What was read stays what the game has, and what was not there is not looked for again.
    Withhold("Assets/a.zh-cn.txt");
    // This variant appears after the game has already found it missing, so the second round still
    // gets the plain "b".
    Provide("Assets/b.zh-cn.txt", "b in Chinese");
    EXPECT_TRUE(Assets::Exists("Assets/a.zh-cn.txt"));
    loadBoth();
    // Setting the variant again, even to the same value, makes the game look anew, and the third
    // round finds the new file.
    resources.SetCurrentVariant("zh-cn");
    loadBoth();
    EXPECT_EQ(TakeNotes(), (Notes{"a in Chinese", "b", "a in Chinese", "b", "a in Chinese", "b in Chinese"}));
    EXPECT_FALSE(engine->Failure());
}

TEST_F(Loading, AMissingOrOutlyingAssetFailsTheGameByName) {
    // The file exists, so its request can fail only because it lies outside the assets.
    WriteFileSafely(dataFolder / "secret.txt", "secret");
    for (const std::string& path :
         {std::string("Assets/none.txt"), dataFolder / "secret.txt", std::string("../x.txt")}) {
        // Each path gets a fresh game, so the failure found is its own and not that of the path
        // before.
        Restart();
        Load(life, path, 0);
        RunFrames(1);
        EXPECT_EQ(TakeNotes(), Notes{"failed"});
        EXPECT_TRUE(FailureNames(path)) << path;
    }
}

TEST_F(Loading, TheConfigurationIsReadOrElseReported) {
    // Mixes a comment, an empty line, both kinds of line ending, a third column with a note and a
    // value containing a space.
    Provide("Assets/good.txt", "# note\r\n\r\nrate\t2.75\ta note\r\non\tTRUE\nhuge\t1e30\nname\tBo b\n");
    // Well formed, but its key is already taken by good.txt; it is refused, and `rate` keeps its
    // 2.75.
    Provide("Assets/bad.txt", "rate\t3\n");
    // The second line has no tab. The first is sound, yet `late` must not be kept: a file is taken
    // whole or not at all.
    Provide("Assets/cut.txt", "late\t1\nlate");
    Watch<LoadConfigSuccessEventArgs>("read");
    Watch<LoadConfigFailureEventArgs>("refused");
    Config& config = GameEntry::Config();
    config.ReadData("Assets/good.txt", this);
    config.ReadData("Assets/bad.txt", this);
    config.ReadData("Assets/cut.txt", this);
    Settle();
    // The news of a failure goes out at once, before the game ends; that of a success waits for the next frame.
    EXPECT_EQ(TakeNotes(), (Notes{"refused Assets/bad.txt", "refused Assets/cut.txt", "read Assets/good.txt"}));
    EXPECT_TRUE(FailureNames("Assets/bad.txt"));
    EXPECT_FALSE(config.HasConfig("late"));
    EXPECT_EQ(config.GetFloat("rate"), 2.75f);
    // A fraction is cut off, not rounded, and 1e30 below is held at the largest int.
    EXPECT_EQ(config.GetInt("rate"), 2);
    EXPECT_EQ(config.GetInt("huge"), INT_MAX);
    EXPECT_TRUE(config.GetBool("on"));
    EXPECT_EQ(config.GetString("name"), "Bo b");
    try {
        config.GetInt("other");
        // Reached only if GetInt does not throw.
        ADD_FAILURE() << "an unknown key was read";
    } catch (const FrameworkException& unknown) {
        EXPECT_THAT(unknown.what(), testing::HasSubstr("'Assets/good.txt'"));
    }
    EXPECT_FALSE(config.ParseData("no tab"));
}

TEST_F(Loading, SettingsOverrideTheShippedDefaultsAndAreSavedOnQuitting) {
    Provide(std::string(Settings::kDefaultsAsset), R"({"Page": "shipped", "Id": "shipped"})");
    GameEntry::Setting().SetString("Id", "own");
    // Quitting writes the settings, and the new game reads them back beside the shipped defaults.
    Restart();
    EXPECT_EQ(GameEntry::Setting().GetString("Id"), "own");
    EXPECT_EQ(GameEntry::Setting().GetString("Page"), "shipped");
    // Only what the game set itself is saved. A copied default would hide a later change to the
    // shipped one.
    EXPECT_EQ(ReadFile(dataFolder / "settings.json")->find("Page"), std::string::npos);
}

TEST_F(Loading, ASettingsWriteThatFailsIsAnErrorLeavesTheOldFileAndIsTriedAgain) {
    Settings& settings = GameEntry::Setting();
    const auto stored = [&] {
        settings.Save();
        // Makes sure the write has been carried out before the file is read back.
        settings.Flush();
        return ReadFile(dataFolder / "settings.json").value_or("");
    };
    settings.SetString("Id", "old");
    EXPECT_THAT(stored(), testing::HasSubstr("old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; the hard one stays, so the usual value can be restored.
    const rlimit tight{1000, usual.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the code under test can handle.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    settings.SetString("Id", std::string(5000, 'x'));
    const std::string afterFailure = stored();
    // The limit holds for the whole process, so it is lifted before anything is checked or logged
    // further.
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(log.TakeErrors("Can not save"), 1);
    EXPECT_THAT(afterFailure, testing::HasSubstr("old"));
    // Nothing has been set since the failure, so this passes only if the unsaved value was
    // remembered and Save tries it again.
    EXPECT_THAT(stored(), testing::HasSubstr("xxxxx"));
}

TEST_F(Loading, ScenesLoadBesideTheStartSceneAndUnload) {
    ProvideTemplate("Assets/field.scene", "{name: field, children: [{name: tree}]}");
    Watch<LoadSceneSuccessEventArgs>("loaded");
    Watch<LoadSceneFailureEventArgs>("failed");
    Scenes& scenes = GameEntry::Scene();
    scenes.LoadScene("Assets/field.scene", 0, this);
    scenes.LoadScene("Assets/none.scene", 0, this);
    // The first request is still under way, and a second for the same scene is refused at once.
    EXPECT_THROW(scenes.LoadScene("Assets/field.scene"), FrameworkException);
    Settle();
    // A failure is told as soon as it is known, and a success in the frame after.
    EXPECT_EQ(TakeNotes(), (Notes{"failed Assets/none.scene", "loaded Assets/field.scene"}));
    EXPECT_EQ(scenes.GetLoadedSceneAssetNames(), Notes{"Assets/field.scene"});
    EXPECT_TRUE(Scene::Find("tree"));
    scenes.UnloadScene("Assets/field.scene");
    // No frame has run since the call: unloading takes effect immediately.
    EXPECT_FALSE(Scene::Find("tree"));
}

TEST_F(Loading, APoolReleasesWhatExceedsItsCapacityAndLaterWhatExpires) {
    ObjectPool pool("pool", {.autoReleaseInterval = 1, .capacity = 3, .expireTime = 2.5f});
    for (const char* name : {"busy", "locked", "dear", "cheap"}) {
        // Registered objects start out in use, so all but "busy" are handed back; the callback
        // notes the name on release.
        pool.Register("asset", SceneObject::Create(name), [name] { Note(name); });
        if (name != std::string_view("busy")) pool.Unspawn(*Scene::Find(name));
    }
    pool.SetLocked(*Scene::Find("locked"), true);
    pool.SetPriority(*Scene::Find("dear"), 1);
    RunFor(1.5f);
    // Four objects exceed the capacity of 3, so the pass after one second releases one. "busy" is
    // in use, "locked" is locked and "dear" has the higher priority, which leaves "cheap".
    EXPECT_EQ(TakeNotes(), Notes{"cheap"});
    RunFor(2);
    // By now "dear" has lain idle for more than 2.5 seconds. "locked" has too, but its lock keeps
    // it.
    EXPECT_EQ(TakeNotes(), Notes{"dear"});
    EXPECT_FALSE(pool.Spawn("other asset"));
    EXPECT_EQ(pool.Spawn("asset"), Scene::Find("locked"));
    // "busy" and "locked" are the only ones left and both are in use.
    EXPECT_FALSE(pool.Spawn("asset"));
}

}  // namespace
}  // namespace Orvane::Test
