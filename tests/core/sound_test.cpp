/*
 * Plays sounds by id through the engine's sound module and checks both what the calls return and
 * what is heard. The fixture loads the sound tables and creates the sound groups from their rows
 * before a test body runs. Each test acts on the shared sounds module, and most let the shared ear
 * measure a peak or level over a stretch of output. The volume and crowd tests compare levels as
 * ratios, so they take their reference before they change anything.
 */
#include <gmock/gmock.h>

#include "core/modules/data/data_component.h"
#include "core/sound/random_sound.h"
#include "core/sound/sound_extension.h"
#include "core/tables/resource_data.h"
#include "platform/base/key_value_file.h"
#include "platform/base/random.h"
#include "platform/framework/settings.h"
#include "support/ear.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using namespace SoundExtension;

// The shipped tables and sounds, in their groups.
class SoundTest : public Orvane::Test::EngineTest {
protected:
    // The steps build on each other: data items are added before they are initialised, preloading
    // gets ten frames before LoadAllData, and the group rows are read after that load. Without the
    // last loop the module would lack the table's groups.
    SoundTest() {
        DataManager& data = Service<DataManager>();
        data.AddData<DataAssetsPath>();
        data.AddData<DataSound>();
        data.InitAllData();
        data.PreLoadAllData();
        RunFrames(10);
        data.LoadAllData();
        for (const SoundGroupData* group : GetData<DataSound>().GetAllSoundGroupData())
            sounds.AddSoundGroup(group->Name, group->AvoidBeingReplacedBySamePriority, group->Mute, group->Volume,
                                 group->SoundAgentCount);
    }

    SoundModule& sounds = GameEntry::Sound();
    Orvane::Test::Ear ear;
};

TEST_F(SoundTest, EverySoundIsHeard) {
    for (const EnumSound sound : EnumValues<EnumSound>()) {
        SCOPED_TRACE(EnumName(sound));
        EXPECT_EQ(PlaySound(sounds, sound).has_value(), sound != EnumSound::None);
        EXPECT_EQ(ear.Listen(0.4f).Peak() > 0.02f, sound != EnumSound::None);
        sounds.StopAllSounds();
        // What still rings after the stop is heard out and thrown away, so it can't count towards
        // the next sound's peak.
        ear.Listen(0.05f);
    }
    EXPECT_FALSE(PlaySound(sounds, 0, Vector2()));
    EXPECT_FALSE(PlaySound(sounds, 99999));
}

TEST_F(SoundTest, ThereIsOneMusicAtATime) {
    const int menu = PlayMusic(sounds, EnumSound::PublicBGM).value();
    EXPECT_FALSE(PlayMusic(sounds, EnumSound::None));
    // 700 frames of 0.1 s make 70 seconds. The menu music must outlast them, and the refused None
    // must not have stopped it either.
    RunFrames(700, 0.1f);
    EXPECT_TRUE(sounds.IsPlaying(menu));
    EXPECT_GT(ear.Listen(1).Level(), 0.02f);

    const int battle = PlayMusic(sounds, EnumSound::BattleBGM).value();
    EXPECT_FALSE(sounds.IsPlaying(menu));
    EXPECT_TRUE(sounds.IsPlaying(battle));
    StopMusic(sounds);
    StopMusic(sounds);
    EXPECT_LT(ear.ListenSettled().Peak(), 1e-3f);
}

TEST_F(SoundTest, AGroupsVolumeIsHeardAndSavedAtOnce) {
    const auto tapLevel = [this] {
        PlaySound(sounds, EnumSound::Sound_UI_Tap);
        return ear.Listen(0.5f).Level();
    };
    const float full = tapLevel();
    SetVolume(sounds, "SFX", 0);
    SetVolume(sounds, "SFX/UI", 0.5f);
    // SFX is at 0 and SFX/UI at 0.5, yet the tap keeps half its full level: a group's volume isn't
    // multiplied by that of the group its name seems to sit under.
    EXPECT_NEAR(tapLevel() / full, 0.5f, 0.02f);
    EXPECT_EQ(GetVolume(sounds, "SFX/UI"), 0.5f);
    Mute(sounds, "SFX/UI", true);
    EXPECT_LT(tapLevel() / full, 0.001f);
    EXPECT_TRUE(IsMuted(sounds, "SFX/UI"));
    EXPECT_FALSE(IsMuted(sounds, "SFX"));

    GameEntry::Setting().Flush();
    const KeyValueFile saved(dataFolder / "settings.json");
    // The fallback of 1 differs from the expected 0, so a key that was not saved can't pass for a
    // saved zero.
    EXPECT_EQ(saved.GetFloat("Setting.SFXVolume", 1), 0);
    EXPECT_EQ(saved.GetFloat("Setting.SFX/UIVolume"), 0.5f);
    EXPECT_TRUE(saved.GetBool("Setting.SFX/UIMuted"));
}

TEST_F(SoundTest, AnUnknownGroupOnlyWarns) {
    for (const char* name : {"", "Voice"}) {
        SetVolume(sounds, name, 1);
        Mute(sounds, name, false);
        EXPECT_EQ(GetVolume(sounds, name), 0);
        EXPECT_TRUE(IsMuted(sounds, name));
        EXPECT_FALSE(KeyValueFile(dataFolder / "settings.json").Has(VolumeSettingOf(name)));
    }
    // Setting, muting and the two getters warn once each, which makes four warnings for a name.
    EXPECT_EQ(log.TakeWarnings("Sound group is invalid."), 4);
    EXPECT_EQ(log.TakeWarnings("Sound group 'Voice' is invalid."), 4);
}

TEST_F(SoundTest, ACrowdLeavesRoomForTheMusicAndForSkills) {
    PlayMusic(sounds, EnumSound::BattleBGM);
    const float music = ear.Listen(4).Level();
    for (int frame = 0; frame < 600; ++frame) {
        for (int unit = 0; unit < 15; ++unit) {
            const int first = static_cast<int>(unit == 0 && frame % 6 == 0 ? EnumSound::Sound_Hero1_Attack
                                                                           : EnumSound::Sound_Troop1_Attack);
            PlaySound(sounds, first + Random::Range(0, 10), Random::InsideUnitCircle() * 20);
        }
        // True at frames 50, 150 and so on up to 550. The skill is asked for after that frame's
        // fifteen attacks, so it must win a place among them.
        if (frame % 100 == 50) {
            EXPECT_TRUE(sounds.IsPlaying(*PlaySound(sounds, EnumSound::Sound_Skill1003_Hit, Vector2(2, 3))));
        }
        RunFrames(1);
    }
    const auto battle = ear.Take();
    EXPECT_LT(battle.Peak(), 0.9f);
    EXPECT_THAT(battle.Level() / music, testing::AllOf(testing::Gt(1.1f), testing::Lt(2)));
}

TEST_F(SoundTest, RandomSoundPicksByWeight) {
    RandomSound& random = *Make(R"(
        RandomSound: {weightedItems: [{sound: Sound_UI_Tap}, {sound: BattleBGM, weight: 0},
                                      {sound: Sound_UI_End, weight: 3}]})")
                               .Get<RandomSound>();
    std::map<EnumSound, int> picks;
    for (int draw = 0; draw < 4000; ++draw) ++picks[random.GetRandomSound()];
    // An item with no weight counts as 1, so the tap's share is 1 / (1 + 0 + 3) of 4000 draws, or
    // 1000. The standard deviation is about 27, which puts a miss by 100 outside ordinary chance.
    EXPECT_NEAR(picks[EnumSound::Sound_UI_Tap], 1000, 100);
    EXPECT_EQ(picks[EnumSound::Sound_UI_Tap] + picks[EnumSound::Sound_UI_End], 4000);
    random.weightedItems.clear();
    EXPECT_EQ(random.GetRandomSound(), EnumSound::None);
}

}  // namespace
}  // namespace Orvane
