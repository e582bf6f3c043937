/*
 * Opens the settings form through scripted taps and checks its two switches by ear, by where their
 * knobs stand and by the volumes behind them, both at once and after a restart. A second test
 * reads which outside pages the form has opened. The last one plays the game in a forked child,
 * kills it at a random moment and starts another game on the same folder, where switches and
 * volumes must agree. There the folder carries the state from child to parent, and a pipe tells
 * the parent when to start counting.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/assets/asset_caches.h"
#include "core/sound/sound_extension.h"
#include "drive/script.h"
#include "menu_test.h"
#include "platform/base/random.h"
#include "platform/widgets/image.h"
#include "support/ear.h"
#include "ui/common/feedback.h"

namespace Orvane::Test {
namespace {

// A peak between the two fails both kinds of check, which leaves a gap between silence and sound.
constexpr float kSilent = 1e-4f, kAudible = 5e-3f;

class SettingFormTest : public MenuTest {
protected:
    void Open() { Play("tap settingBtn\nuntil UISettingForm 1\nwait 0.3"); }
    void ExpectSwitch(const std::string& name, bool on) {
        EXPECT_EQ(driver.Shown(name + "_btn_img").LocalPosition().x, on ? 35 : -35) << name;
        EXPECT_EQ(driver.Shown(name + "_btn_bg").Get<Image>()->sprite,
                  SpriteLoadManage::Sprite("7_SettingForm", on ? "ui_setting_1" : "ui_setting_3"));
    }
    static float PeakOfATap(Ear& ear) {
        PlayTapSound();
        return ear.Listen(0.2f).Peak();
    }
};

TEST_F(SettingFormTest, EachSwitchSilencesItsOwnSoundsAndStaysAsItWasLeft) {
    Ear ear;
    Start();
    Open();
    Play("tap sound_effect_switich_btn\nwait 0.3");
    EXPECT_GT(ear.ListenSettled().Level(), kAudible);
    Play("tap ambinence_switich_btn\nwait 0.3");
    EXPECT_LT(PeakOfATap(ear), kSilent);
    EXPECT_EQ(SoundExtension::GetVolume(GameEntry::Sound(), SoundExtension::kEffectsGroup), 0);
    driver.Tap("close_btn");

    // The record is loaded again before the restart, so the switches found below have to come from
    // what was saved when they were tapped.
    GetData<DataPlayer>().LoadData();
    driver.Restart();
    Ear earAfterRestart;
    ReachMenu();
    Open();
    EXPECT_LT(earAfterRestart.Take().Peak(), kSilent);
    ExpectSwitch("ambinence", false);
    ExpectSwitch("sound_effect", false);

    // The two seconds let any sound of the tap itself die away, so that what is left to hear would
    // be the music, which is still switched off.
    Play("tap sound_effect_switich_btn\nwait 2");
    EXPECT_LT(earAfterRestart.Listen(0.2f).Peak(), kSilent);
    EXPECT_GT(PeakOfATap(earAfterRestart), kAudible);
    // Taps faster than the knob slides.
    Play("tap ambinence_switich_btn\ntap ambinence_switich_btn\ntap ambinence_switich_btn\nwait 0.5");
    EXPECT_GT(earAfterRestart.Listen(0.2f).Level(), kAudible);
    // The switch was off, so three taps make it on, off and on again: the knob must end at 35
    // although its slides were cut short.
    ExpectSwitch("ambinence", true);
    ExpectSwitch("sound_effect", true);
}

TEST_F(SettingFormTest, TheOutsidePagesAreThoseOfTheSettings) {
    Start(R"("Page.PrivacyPolicy": "https://example.org/privacy",)");
    Open();
    Play("tap privacy_btn\ntap rate_us_btn");
    // Only the privacy page is configured in this run, so the toast comes from the second tap. The
    // list checked at the end also proves that this tap opened nothing.
    ExpectToast("This page is not available yet");
    driver.Restart();
    Start(R"("Page.Store": "https://example.org/store",)");
    Open();
    Play("tap rate_us_btn");
    EXPECT_EQ(driver.OpenedPages(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/store"}));
}

Drive::Driver GameOn(const TempFolder& folder) {
    constexpr double kStartTime = 1'800'000'000;
    return Drive::Driver({.dataFolder = folder.Path(), .assetsFolder = BuildFolder(), .now = kStartTime});
}

// The child waits 5 ms after its signal before it taps, and the parent kills it 0 to 15 ms after
// the signal. A draw of 2,000 thus tends to fall before the taps, one of 12,000 after they have
// begun.
constexpr int kBeforeTheTaps = 5'000, kLatestKill = 15'000;  // microseconds

// Flips both switches, and then keeps the form open until it is killed.
[[noreturn]] void SwitchAndWait(const TempFolder& folder, int readyPipe) {
    // An exception must not leave this function, or the child would go on running the parent's
    // tests. _exit also skips the exit handlers that the child has inherited.
    try {
        Drive::Driver driver = GameOn(folder);
        Drive::RunScript(driver, "until UIMainForm\nwait 0.1\ntap settingBtn\nuntil UISettingForm 1\nwait 0.3");
        if (write(readyPipe, "!", 1) != 1) _exit(1);
        // So that some kills come before the taps.
        usleep(kBeforeTheTaps);
        Drive::RunScript(driver, "tap ambinence_switich_btn\nwait 0.05\ntap sound_effect_switich_btn");
        for (;;) driver.Frame();
    } catch (const std::exception& failure) {
        fprintf(stderr, "%s\n", failure.what());
        _exit(1);
    }
}

bool IsAudible(std::string_view group) { return SoundExtension::GetVolume(GameEntry::Sound(), group) > 0; }

// The switches are in the record and the volumes in the settings, two files written apart; a kill before, between or
// after their writes, or after both while the form is still open, must not leave a switch that says on over silence.
TEST(SettingSwitchKillTest, AfterAKillAtAnyMomentEachSwitchSaysWhatIsHeard) {
    LogWatch log;
    RandomStream random(11);
    int switched = 0, unswitched = 0;
    for (int round = 0; round < 24; ++round) {
        const TempFolder folder;
        WriteFileSafely(folder / "settings.json", R"({"Agreement": true})");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SwitchAndWait(folder, ready[1]);
        // With its own copy of the write end closed, the parent reads end of file if the child
        // dies before it signals. Otherwise that read would block for ever.
        close(ready[1]);
        char signalled = 0;
        ASSERT_EQ(read(ready[0], &signalled, 1), 1) << "round " << round;
        close(ready[0]);
        usleep(random.Range(0, kLatestKill));
        kill(child, SIGKILL);
        // The child is gone for certain once it has been reaped, and only then does the second
        // game open the same folder.
        waitpid(child, nullptr, 0);

        Drive::Driver driver = GameOn(folder);
        Drive::RunScript(driver, "until UIMainForm\nwait 0.1");
        const UserData& record = GetData<DataPlayer>().userData;
        ASSERT_EQ(record.isOpenAmbinence, IsAudible(SoundExtension::kMusicGroup)) << "round " << round;
        ASSERT_EQ(record.isOpenSoundEffect, IsAudible(SoundExtension::kEffectsGroup)) << "round " << round;
        ASSERT_EQ(record.isOpenSoundEffect, IsAudible(SoundExtension::kInterfaceGroup)) << "round " << round;
        // Counted by the switch that is tapped first. Both counts must end above zero, or the
        // rounds would have tested only one side of the save.
        ++(record.isOpenAmbinence ? unswitched : switched);
    }
    EXPECT_GT(switched, 0) << "no kill came after the switch had been saved";
    EXPECT_GT(unswitched, 0) << "no kill came before the switch had been saved";
}

}  // namespace
}  // namespace Orvane::Test
