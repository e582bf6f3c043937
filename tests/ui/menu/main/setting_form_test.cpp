#include "core/assets/asset_caches.h"
#include "core/sound/sound_extension.h"
#include "menu_test.h"
#include "platform/widgets/image.h"
#include "support/ear.h"
#include "ui/common/feedback.h"

namespace Orvane::Test {
namespace {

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

    GetData<DataPlayer>().LoadData();
    driver.Restart();
    Ear earAfterRestart;
    ReachMenu();
    Open();
    EXPECT_LT(earAfterRestart.Take().Peak(), kSilent);
    ExpectSwitch("ambinence", false);
    ExpectSwitch("sound_effect", false);

    Play("tap sound_effect_switich_btn\nwait 2");
    EXPECT_LT(earAfterRestart.Listen(0.2f).Peak(), kSilent);
    EXPECT_GT(PeakOfATap(earAfterRestart), kAudible);
    // Taps faster than the knob slides.
    Play("tap ambinence_switich_btn\ntap ambinence_switich_btn\ntap ambinence_switich_btn\nwait 0.5");
    EXPECT_GT(earAfterRestart.Listen(0.2f).Level(), kAudible);
    ExpectSwitch("ambinence", true);
    ExpectSwitch("sound_effect", true);
}

TEST_F(SettingFormTest, TheOutsidePagesAreThoseOfTheSettings) {
    Start(R"("Page.PrivacyPolicy": "https://example.org/privacy",)");
    Open();
    Play("tap privacy_btn\ntap rate_us_btn");
    ExpectToast("This page is not available yet");
    driver.Restart();
    Start(R"("Page.Store": "https://example.org/store",)");
    Open();
    Play("tap rate_us_btn");
    EXPECT_EQ(driver.OpenedPages(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/store"}));
}

}  // namespace
}  // namespace Orvane::Test
