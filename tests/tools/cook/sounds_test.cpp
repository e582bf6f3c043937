#include <gmock/gmock.h>

#include <set>

#include "cook/kitchen.h"
#include "cook/sound/recipe.h"
#include "cook/sound/score.h"
#include "core/sound/enum_sound.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using SoundCookTest = Test::EngineTest;

std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    std::vector<std::int16_t> samples(clip.Frames() * clip.Channels());
    clip.Read(0, samples);
    return samples;
}

TEST_F(SoundCookTest, TheNotationGivesPitchesAndTimes) {
    const DataNode recipe = Cook::ParseYaml(R"(
        chords: Am C
        patterns: {two: "A4:2 C#5':2"}
        notes: "$two*2 .:4 1+3:4 |")",
                                            "test");
    std::vector<std::pair<int, int>> played;
    for (const Cook::Note& note : Cook::Score(recipe).Read(recipe.At("notes"), 4))
        played.emplace_back(note.step, std::lround(note.frequency));
    const std::vector<std::pair<int, int>> expected = {{0, 440},  {2, 554},  {4, 440},  {6, 554},
                                                       {12, 220}, {12, 262}, {16, 440}, {18, 554},
                                                       {20, 440}, {22, 554}, {28, 262}, {28, 330}};
    EXPECT_EQ(played, expected);
}

TEST_F(SoundCookTest, MistakesAreReportedWithTheirPlace) {
    const DataNode instruments = Cook::ParseYaml("beep: [{wave: sine}]", "instruments");
    const std::pair<const char*, const char*> cases[] = {
        {"tracks: [{instrument: harp, notes: C4}]", "no instrument 'harp'"},
        {"tracks: [{instrument: beep, notes: H4}]", "'H4' is not a note"},
        {"tracks: [{instrument: beep, notes: C4:15 |}]", "15 steps into bar 1"},
        {"{chords: C, tracks: [{instrument: beep, notes: C4:5}]}", "do not fill"},
        {"{patterns: {a: $a}, tracks: [{instrument: beep, notes: $a}]}", "contains itself"},
        {"layers: [{wave: sine, pitch: [0, 100], decay: 1}]", "above 0"},
        {"layers: [{wave: sine, pitch: 100, gain: 0}]", "makes no sound"},
    };
    for (const auto& [yaml, reason] : cases) {
        const DataNode recipe = Cook::ParseYaml(yaml, "song.yaml");
        EXPECT_THAT([&] { Cook::RenderRecipe(recipe, instruments, 1); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("song.yaml"), testing::HasSubstr(reason))));
    }
}

TEST_F(SoundCookTest, EveryEffectIsItsOwnAndNeitherClipsNorClicks) {
    std::set<std::vector<std::int16_t>> seen;
    for (const EnumMember& sound : EnumMembers<EnumSound>()) {
        if (!sound.name.starts_with("Sound_")) continue;
        SCOPED_TRACE(sound.name);
        const auto samples = SamplesOf(Assets::Load<AudioClip>(Format("Assets/GameMain/Sounds/{0}.wav", sound.name)));
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_THAT(std::max<int>(*highest, -*lowest), testing::AllOf(testing::Gt(5000), testing::Lt(30000)));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
        EXPECT_TRUE(seen.insert(samples).second);
    }
}

TEST_F(SoundCookTest, TheMusicIsLongAndRunsIntoItsStart) {
    for (const char* path : {"Assets/GameMain/Music/BattleBGM.wav", "Assets/GameMain/Music/PublicBGM.wav"}) {
        const AudioClip& clip = Assets::Load<AudioClip>(path);
        EXPECT_GE(clip.Seconds(), 45);
        const auto samples = SamplesOf(clip);
        // The step across the seam is no larger than those that lead up to it.
        int usualStep = 0;
        for (std::size_t i = samples.size() - 2000; i < samples.size(); ++i)
            usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - 2]));
        for (int side : {0, 1}) EXPECT_LE(std::abs(samples[side] - samples[samples.size() - 2 + side]), usualStep);
    }
}

}  // namespace
}  // namespace Orvane
