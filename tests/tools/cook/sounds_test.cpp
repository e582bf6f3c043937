/*
 * Tests the sound cook from notation to finished audio. Short recipes check which notes are read
 * and how mistakes are reported. The cooked effects and music are then loaded as clips and judged
 * by their samples: SpectrumOf condenses a sound into a list of numbers, and Apart measures how
 * far two such lists differ, which exposes one sound used under two names.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <numeric>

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
    // A frame holds one sample for each channel, side by side, so the buffer needs frames times
    // channels.
    std::vector<std::int16_t> samples(clip.Frames() * clip.Channels());
    clip.Read(0, samples);
    return samples;
}

// Where a sound's energy lies: in half-octave bands from 125 Hz to 8 kHz, in each quarter of its length, as logarithms
// of shares of the whole. A copy that differs only in level, or by a semitone, lies close to its original.
std::vector<double> SpectrumOf(const std::vector<std::int16_t>& samples, int rate) {
    constexpr int kBands = 13, kQuarters = 4;
    std::vector<double> energy(kBands * kQuarters);
    for (int band = 0; band < kBands; ++band) {
        // Each band is a band-pass filter centred on 125 * 2^(band / 2) Hz, which gives 125 for
        // band 0 and 8000 for band 12. Dividing the sine by 2.8 sets a quality of 1.4.
        const double turn = 2 * std::numbers::pi * 125 * std::exp2(band / 2.0) / rate;
        const double alpha = std::sin(turn) / 2.8, a0 = 1 + alpha;
        const double b0 = alpha / a0, a1 = -2 * std::cos(turn) / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double x = samples[i] / 32768.0, y = b0 * (x - x2) - a1 * y1 - a2 * y2;
            // The older value has to be moved on before the newer one is overwritten, or both
            // delays would hold the same sample.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            // The whole-number division gives the quarter: of 1000 samples, number 249 falls into
            // quarter 0 and 250 into 1. As i stays below the size, the result never reaches 4.
            energy[band * kQuarters + i * kQuarters / samples.size()] += y * y;
        }
    }
    // Starting just above zero keeps the division below defined for a silent clip.
    const double total = std::accumulate(energy.begin(), energy.end(), 1e-12);
    // The added 1e-5 keeps the logarithm finite: a cell without energy becomes -5, and tiny
    // differences far below that level no longer count.
    for (double& share : energy) share = std::log10(share / total + 1e-5);
    return energy;
}

// The root of the mean squared difference; both lists must have the same length, as lists from
// SpectrumOf do.
double Apart(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / a.size());
}

TEST_F(SoundCookTest, TheNotationGivesPitchesAndTimes) {
    // One bar of 16 steps, played under Am and then under C. Pattern two fills steps 0 to 7 in two
    // rounds, the dot rests for 4, and 1+3 sounds two tones of the current chord at step 12: 220
    // and 262 Hz under Am, 262 and 330 under C at step 28. Frequencies are rounded, so C#5 counts
    // as 554.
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
        // Parsed outside the expectation, so the text itself must be valid YAML and the error has
        // to come from rendering it.
        const DataNode recipe = Cook::ParseYaml(yaml, "song.yaml");
        EXPECT_THAT([&] { Cook::RenderRecipe(recipe, instruments, 1); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("song.yaml"), testing::HasSubstr(reason))));
    }
}

TEST_F(SoundCookTest, EveryEffectIsItsOwnAndNeitherClipsNorClicks) {
    // Closer than this, and of much the same length, two sounds are one heard twice. The nearest pair of different
    // recipes lies about 0.23 apart; a semitone's detune about 0.11.
    constexpr double kAlike = 0.18, kLengthsAlike = 1.25;
    struct Heard {
        std::string_view name;
        std::vector<double> spectrum;
        int frames;
    };
    std::vector<Heard> heard;
    for (const EnumMember& sound : EnumMembers<EnumSound>()) {
        if (!sound.name.starts_with("Sound_")) continue;
        SCOPED_TRACE(sound.name);
        const AudioClip& clip = Assets::Load<AudioClip>(Format("Assets/GameMain/Sounds/{0}.wav", sound.name));
        const auto samples = SamplesOf(clip);
        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        // The peak must be loud enough to hear and stay short of the 16-bit limit of 32767.
        // Negating happens in int, so even -32768 does not overflow.
        EXPECT_THAT(std::max<int>(*highest, -*lowest), testing::AllOf(testing::Gt(5000), testing::Lt(30000)));
        // A sound that starts or stops far from zero would click, so its first and last samples
        // must be nearly silent.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
        const Heard it{sound.name, SpectrumOf(samples, clip.Rate()), clip.Frames()};
        for (const Heard& other : heard) {
            // The longer length over the shorter, so at least 1: clips of 10000 and 12000 frames
            // give 1.2 and are compared, while 10000 and 12500 give 1.25 and are not.
            const double lengths = static_cast<double>(std::max(it.frames, other.frames)) / std::min(it.frames, other.frames);
            if (lengths < kLengthsAlike) {
                EXPECT_GT(Apart(it.spectrum, other.spectrum), kAlike) << "like " << other.name;
            }
        }
        heard.push_back(it);
    }
}

TEST_F(SoundCookTest, TheMusicIsLongAndRunsIntoItsStart) {
    for (const char* path : {"Assets/GameMain/Music/BattleBGM.wav", "Assets/GameMain/Music/PublicBGM.wav"}) {
        const AudioClip& clip = Assets::Load<AudioClip>(path);
        EXPECT_GE(clip.Seconds(), 45);
        const auto samples = SamplesOf(clip);
        // The step across the seam is no larger than those that lead up to it.
        int usualStep = 0;
        // The music has two channels in turn, so the sample before on the same side lies two back.
        // The last 2000 samples, 1000 frames, set the largest usual step.
        for (std::size_t i = samples.size() - 2000; i < samples.size(); ++i)
            usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - 2]));
        for (int side : {0, 1}) EXPECT_LE(std::abs(samples[side] - samples[samples.size() - 2 + side]), usualStep);
    }
}

}  // namespace
}  // namespace Orvane
