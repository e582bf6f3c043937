/*
 * Plays generated tones through sound groups and judges the outcome by serial ids and by what the
 * listener's ear picks up. The fixture makes two groups with room for two sounds each, which
 * differ in whether a newcomer of equal priority may push out a playing sound. A refused sound
 * still yields an id, one that is simply not playing, so the tests ask IsPlaying.
 */
#include "platform/framework/sound/sound_module.h"

#include "support/tone_test.h"

namespace Orvane {
namespace {

class SoundModuleTest : public Orvane::Test::ToneTest {
protected:
    SoundModuleTest() {
        sounds.AddSoundGroup("polite", true, false, 1, 2);
        sounds.AddSoundGroup("pushy", false, false, 1, 2);
    }

    // A clip of its own each time, that far from the listener.
    int Play(std::string_view group, int priority, float distance = 0) {
        // A new pitch makes a new clip, because the same clip played twice in quick succession
        // would be refused for that reason alone.
        return sounds.PlaySound(Tone(nextPitch++, 1), group, Positional(priority), {Vector2(0, distance)});
    }
    static PlaySoundParams Positional(int priority = 0) {
        return {.Priority = priority, .SpatialBlend = 1, .MaxDistance = 20};
    }

    // Within the MaxDistance of 20, so still audible, but much farther than a sound at the
    // listener.
    static constexpr float kFar = 14;
    SoundModule& sounds = Service<SoundModule>();
    int nextPitch = 300;
};

TEST_F(SoundModuleTest, ASoundPlaysAtItsGroupsVolume) {
    const std::string tone = Tone(400, 1);
    // Loops so that it is still sounding however long the listening takes.
    const int first = sounds.PlaySound(tone, "polite", {.Loop = true});
    const float full = ear->ListenSettled().Level();
    // Later levels are compared with this one as ratios, which would mean nothing if it were near
    // silence.
    ASSERT_GT(full, 0.15f);

    SoundGroup& group = *sounds.GetSoundGroup("polite");
    group.SetVolume(0.5f);
    sounds.GetSoundGroup("pushy")->SetVolume(0);
    EXPECT_NEAR(ear->ListenSettled().Level() / full, 0.5f, 0.02f);

    EXPECT_TRUE(sounds.StopSound(first));
    // The id no longer plays, so there is nothing left to stop.
    EXPECT_FALSE(sounds.StopSound(first));
    group.SetMute(true);
    sounds.PlaySound(tone, "polite", {.Loop = true, .VolumeInSoundGroup = 0.5f});
    sounds.PlaySound(Tone(500, 1), "polite", {.MuteInSoundGroup = true, .Loop = true});
    EXPECT_LT(ear->ListenSettled().Peak(), 1e-3f);
    group.SetMute(false);
    // The group's 0.5 times the sound's own 0.5 gives 0.25; the second tone, muted by itself, adds
    // nothing when the group is heard again.
    EXPECT_NEAR(ear->ListenSettled().Level() / full, 0.25f, 0.02f);
}

TEST_F(SoundModuleTest, AFullGroupGivesWayByPriorityAndNearness) {
    // Sounds of priority 5 and 1 fill the group before each newcomer. Priority 2 pushes out the
    // weak one in either group, and an equal 1 does so only in "pushy". The last case is refused
    // in spite of its 9, because it is far away and both others are near.
    const struct {
        const char* group;
        int priority;
        float distance;
        bool plays;
    } cases[] = {{"polite", 2, 0, true},
                 {"polite", 1, 0, false},
                 {"pushy", 1, 0, true},
                 {"pushy", 0, 0, false},
                 {"pushy", 9, kFar, false}};
    for (const auto& newcomer : cases) {
        SCOPED_TRACE(&newcomer - cases);
        const int strong = Play(newcomer.group, 5), weak = Play(newcomer.group, 1);
        const int serialId = Play(newcomer.group, newcomer.priority, newcomer.distance);
        EXPECT_EQ(sounds.IsPlaying(serialId), newcomer.plays);
        EXPECT_EQ(sounds.IsPlaying(weak), !newcomer.plays);
        EXPECT_TRUE(sounds.IsPlaying(strong));
        // Empties the group so that the next case starts with both places free.
        sounds.StopAllSounds();
    }
    // With room in the group distance alone does not keep a sound out, as long as it can be heard.
    EXPECT_TRUE(sounds.IsPlaying(Play("polite", 0, kFar)));
    EXPECT_FALSE(sounds.IsPlaying(Play("polite", 0, 30))) << "out of earshot";
}

TEST_F(SoundModuleTest, AClipIsNotStackedOnItself) {
    const std::string tone = Tone(400, 1);
    const auto playAt = [&](float distance) {
        return sounds.PlaySound(tone, "polite", Positional(), {Vector2(0, distance)});
    };
    // The nearer copy takes the place of the farther one, so the clip sounds once.
    const int far = playAt(kFar), near = playAt(0);
    EXPECT_FALSE(sounds.IsPlaying(far));
    EXPECT_TRUE(sounds.IsPlaying(near));
    RunFrames(2);
    // Too soon after the last start and no nearer, so it is refused; a tenth of a second later it
    // may play.
    EXPECT_FALSE(sounds.IsPlaying(playAt(0)));
    RunFor(0.1f);
    EXPECT_TRUE(sounds.IsPlaying(playAt(0)));
}

TEST_F(SoundModuleTest, ABoundLoopFollowsItsObjectAndEndsWithIt) {
    SceneObject& drummer = SceneObject::Create("drummer");
    // Beyond the MaxDistance of 20. The loop is silent here but must stay alive, since its object
    // may come closer.
    drummer.SetPosition({50, 0});
    PlaySoundParams params = Positional();
    params.Loop = true;
    const int serialId = sounds.PlaySound(Tone(400, 1), "polite", params, {.object = &drummer});
    EXPECT_LT(ear->ListenSettled().Peak(), 1e-3f);

    drummer.SetPosition({-8, 0});
    const auto heard = ear->ListenSettled();
    EXPECT_GT(heard.LeftLevel(), 2 * heard.RightLevel());

    drummer.DestroyNow();
    RunFrames(1);
    EXPECT_FALSE(sounds.IsPlaying(serialId));
}

TEST_F(SoundModuleTest, WhatCannotBePlayedIsLogged) {
    // Each attempt fails, but the missing file is reported only once, or a sound asked for
    // repeatedly would flood the log.
    for (int time = 0; time < 3; ++time) EXPECT_FALSE(sounds.IsPlaying(sounds.PlaySound("Assets/none.wav", "polite")));
    EXPECT_EQ(log.TakeErrors("Assets/none.wav"), 1);
    sounds.PlaySound(Tone(400, 1), "choir");
    EXPECT_EQ(log.TakeWarnings("no sound group 'choir'"), 1);
    // The fixture has already added this name, and a second group of that name is refused.
    EXPECT_FALSE(sounds.AddSoundGroup("polite", true, false, 1, 2));
}

}  // namespace
}  // namespace Orvane
