/*
 * Starts an engine whose assets folder holds only the sine waves that Tone writes. The ear comes
 * after the engine, because it attaches to the current engine's audio.
 */
#include "support/tone_test.h"

#include "cook/kitchen.h"
#include "platform/base/format.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/host/audio_devices.h"

namespace Orvane::Test {

ToneTest::ToneTest() {
    // One folder serves for both assets and data, so a path from Tone can be loaded as it is.
    engine.emplace(EngineOptions{dataFolder.Path(), dataFolder.Path()});
    ear.emplace();
}

std::string ToneTest::Tone(int hertz, float seconds, int channels) {
    std::vector<float> samples;
    for (long frame = 0; frame < std::lround(seconds * kLoopbackRate); ++frame) {
        // The whole turns are taken off in integers, so the phase stays exact late in a long tone.
        const float turns = static_cast<float>(frame * hertz % kLoopbackRate) / kLoopbackRate;
        samples.insert(samples.end(), channels, std::sin(2 * kPi * turns) / 2);
    }
    // Pitch, sample count and channels are in the name, so different tones don't overwrite each
    // other.
    const std::string asset = Format("Assets/{0}-{1}-{2}.wav", hertz, samples.size(), channels);
    Cook::WriteFile(dataFolder / asset, EncodeWav(samples, channels, kLoopbackRate));
    return asset;
}

}  // namespace Orvane::Test
