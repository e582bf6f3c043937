/*
 * Plays generated tones through the audio service and measures what comes out: level, frequency,
 * balance between the ears, peaks and jumps. A typical test changes a voice's settings or its
 * surroundings, listens again and compares the result with an earlier measurement.
 */
#include "platform/engine/audio/audio.h"

#include "cook/kitchen.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_listener.h"
#include "support/tone_test.h"

namespace Orvane {
namespace {

constexpr float kSilence = 1e-3f;

class AudioTest : public Orvane::Test::ToneTest {
protected:
    const AudioClip& Clip(float seconds, int channels = 1) {
        return Assets::Load<AudioClip>(Tone(400, seconds, channels));
    }

    Audio& audio = Service<Audio>();
};

TEST_F(AudioTest, VolumePitchAndPanAreHeard) {
    const Ref<Voice> voice = audio.Play(Clip(1), {}, true);
    const auto plain = ear->ListenSettled();
    EXPECT_GT(plain.Level(), 0.15f);
    EXPECT_NEAR(plain.Frequency(), 400, 6);
    EXPECT_NEAR(plain.LeftLevel(), plain.RightLevel(), 0.01f);

    voice->settings = {.volume = 0.25f, .pitch = 2};
    const auto changed = ear->ListenSettled();
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.25f, 0.02f);
    EXPECT_NEAR(changed.Frequency(), 800, 6);

    // Assigning the whole struct puts volume and pitch back to their defaults, so only the pan
    // differs from the plain sound.
    voice->settings = {.pan = -1};
    const auto panned = ear->ListenSettled();
    EXPECT_GT(panned.LeftLevel(), 2 * panned.RightLevel());

    voice->Stop();
    EXPECT_FALSE(voice);
    EXPECT_LT(ear->ListenSettled().Peak(), kSilence);
}

TEST_F(AudioTest, APositionIsHeardFromTheListener) {
    SceneObject& head = SceneObject::Create("head");
    head.Add<AudioListener>();
    head.SetPosition({100, 0});
    const Ref<Voice> voice = audio.Play(Clip(1), {.spatialBlend = 1, .maxDistance = 20, .position = {100, 0}}, true);
    const float near = ear->ListenSettled().Level();

    voice->settings.position = {110, 0};
    const auto toTheRight = ear->ListenSettled();
    EXPECT_GT(toTheRight.RightLevel(), 2 * toTheRight.LeftLevel());
    EXPECT_LT(toTheRight.Level(), 0.7f * near);

    // 50 units is beyond the reach of 20, so a fully spatial voice falls silent. With a blend of
    // 0.25 only that quarter is lost, which leaves 0.75 of the level.
    voice->settings.position = {100, 50};
    EXPECT_LT(ear->ListenSettled().Peak(), kSilence);
    voice->settings.spatialBlend = 0.25f;
    EXPECT_NEAR(ear->ListenSettled().Level() / near, 0.75f, 0.02f);
}

TEST_F(AudioTest, FadesRiseAndFall) {
    const Ref<Voice> voice = audio.Play(Clip(1), {}, true, 0, 1);
    const float rising = ear->Listen(1).Level();
    const float full = ear->Listen(0.2f).Level();
    voice->Stop(1);
    const float falling = ear->Listen(1.05f).Level();
    // The level is a root mean square, and that of a straight ramp is 1 / sqrt(3), about 0.58. The
    // extra 0.05 s of listening lets the fade-out end, so that the voice is gone.
    for (const float ramp : {rising, falling}) EXPECT_NEAR(ramp / full, 1 / std::sqrt(3.f), 0.04f);
    EXPECT_FALSE(voice);
}

TEST_F(AudioTest, WithoutADeviceVoicesRunOutOnGameTime) {
    audio.SetDevice(nullptr);
    const Ref<Voice> plain = audio.Play(Clip(1), {}), fast = audio.Play(Clip(1), {.pitch = 2});
    // The fourth argument is a place in the clip, not a wait: late has 0.5 s left and ends
    // together with fast.
    const Ref<Voice> late = audio.Play(Clip(1), {}, false, 0.5f), looping = audio.Play(Clip(1), {}, true);
    RunFor(0.45f);
    EXPECT_TRUE(fast && late);
    RunFor(0.1f);
    EXPECT_FALSE(fast || late);
    EXPECT_TRUE(plain);
    RunFor(0.5f);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(looping);
}

TEST_F(AudioTest, SoundsWaitInTheBackground) {
    const Ref<Voice> voice = audio.Play(Clip(1), {});
    engine->onBackground.Emit(true);
    // Had the voice run on unheard, its 1 s would be over and nothing left for the 0.8 s below.
    EXPECT_EQ(ear->Listen(2).Peak(), 0);
    engine->onBackground.Emit(false);
    EXPECT_GT(ear->Listen(0.8f).Level(), 0.15f);
    EXPECT_TRUE(voice);
}

TEST_F(AudioTest, ALongClipIsStreamedWithoutAGapAndLoopsOrEnds) {
    // Starting 4 s into a 6 s clip, playback crosses the clip's end after 2 s and again after 8 s.
    const Ref<Voice> loop = audio.Play(Clip(6, 2), {}, true, 4);
    const auto heard = ear->ListenSettled(9);
    EXPECT_NEAR(heard.Level(), 0.5f / std::sqrt(2.f), 0.002f);
    EXPECT_LT(heard.LargestStep(), 0.03f);
    loop->Stop();

    audio.Play(Clip(6, 2), {}, false, 3);
    EXPECT_GT(ear->Listen(3).Level(), 0.34f);
    EXPECT_LT(ear->ListenSettled().Peak(), kSilence);
}

TEST_F(AudioTest, ABrokenFileIsRefused) {
    const std::string good = Assets::ReadBytes(Tone(400, 0.1f));
    std::string noChannels = good;
    noChannels[22] = 0;
    // Nothing at all, a cut inside the header, a cut inside the samples, and a channel count of
    // zero.
    for (const std::string& bytes : {std::string(), good.substr(0, 30), good.substr(0, 100), noChannels}) {
        Cook::WriteFile(dataFolder / "Assets/broken.wav", bytes);
        EXPECT_THROW(AudioClip::Load("Assets/broken.wav"), ContentError);
    }
}

}  // namespace
}  // namespace Orvane
