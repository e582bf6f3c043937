/*
 * Builds sound from mono samples laid into two sides, with effects that work on the samples in
 * place. Both sides must have the same length, since Frames looks at the left one alone; all
 * changes of length therefore go through Resize. Normalize belongs last, because the other steps
 * change the levels that it measures.
 */
#include "cook/sound/mix.h"

namespace Orvane::Cook {
namespace {

constexpr float kInaudible = 0.002f;  // of the peak
constexpr float kCeiling = 0.85f;
// Too small to hear, and enough to keep a feedback loop out of the slow denormal numbers.
constexpr float kHum = 1e-15f;

// Lengths in frames with no common factor, so that their repeats do not pile up on one pitch.
constexpr std::size_t kCombFrames[] = {1201, 1361, 1523, 1693, 1847, 1999};
constexpr std::size_t kDiffuserFrames[] = {521, 359, 173};
// The right side's combs are this much longer, so that the same sound on both sides gets two
// different tails.
constexpr std::size_t kSideSpreadFrames = 38;

// Adds the repeats of `dry` to `wet`, each duller than the last.
void AddComb(const Samples& dry, Samples& wet, std::size_t delay, float ringSeconds) {
    constexpr float kBrightness = 0.6f, kShare = 0.2f;
    // Chosen so that the repeats fall to a thousandth, 60 dB down, in `ringSeconds`. With a delay
    // of a tenth of that time, feedback is about 0.5, and ten passes give 0.001.
    const float feedback = std::pow(0.001f, delay / (ringSeconds * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    // `line` is a ring: until it is overwritten, the value at `place` is the one from `delay`
    // frames ago. Past the end of `dry` the loop feeds in silence and lets the ring die away.
    for (std::size_t frame = 0, place = 0; frame < wet.size(); ++frame) {
        wet[frame] += line[place] * kShare;
        dulled += (line[place] - dulled) * kBrightness;
        line[place] = (frame < dry.size() ? dry[frame] : 0) + dulled * feedback + kHum;
        if (++place == delay) place = 0;
    }
}

// An all-pass filter: it smears single repeats into a wash.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    Samples line(delay);
    std::size_t place = 0;
    for (float& sample : samples) {
        // A single 1 comes out as -0.6 at once, 0.64 one delay later, then 0.384 and so on.
        const float fed = sample + line[place] * kFeedback;
        sample = line[place] - fed * kFeedback;
        line[place] = fed;
        if (++place == delay) place = 0;
    }
}

// `to` must have room for all of `from`; the callers resize first.
void AddScaled(const Samples& from, float* to, float gain) {
    for (const float sample : from) *to++ += sample * gain;
}

}  // namespace

void Mix::Resize(std::size_t frames) {
    for (Samples& side : sides_) side.resize(frames);
}

void Mix::Add(const Samples& mono, std::size_t atFrame, float gain, float pan) {
    Resize(std::max(Frames(), atFrame + mono.size()));
    // The shares are of power, hence the roots: in the middle each side gets 0.71, and a sound
    // keeps its loudness as it moves across. A pan beyond -1 or 1 counts as the edge.
    const float rightShare = Clamp01((pan + 1) / 2);
    AddScaled(mono, sides_[0].data() + atFrame, gain * std::sqrt(1 - rightShare));
    AddScaled(mono, sides_[1].data() + atFrame, gain * std::sqrt(rightShare));
}

void Mix::Add(const Mix& other, float gain) {
    Resize(std::max(Frames(), other.Frames()));
    for (int side : {0, 1}) AddScaled(other.sides_[side], sides_[side].data(), gain);
}

void Mix::AddEcho(float seconds, float feedback) {
    const std::size_t delay = ToFrames(seconds);
    // Makes room for the repeats until they are inaudible: at feedback 0.5 that is 9, as 0.5 to
    // the 9th is just under 0.002. Feedback must lie between 0 and 1, or the logarithms give no
    // usable count.
    Resize(Frames() + delay * static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(feedback))));
    // Going forward in place, each frame reads one that already holds its own repeats, so a single
    // pass makes them all.
    for (std::size_t frame = delay; frame < Frames(); ++frame)
        for (int side : {0, 1}) sides_[side][frame] += sides_[1 - side][frame - delay] * feedback + kHum;
}

Mix Mix::Reverberation(float seconds) const {
    Mix wet;
    wet.Resize(Frames() + ToFrames(seconds));
    for (int side : {0, 1}) {
        // The combs run side by side and add up; the diffusers then work on their sum, one after
        // another.
        for (const std::size_t delay : kCombFrames)
            AddComb(sides_[side], wet.sides_[side], delay + side * kSideSpreadFrames, seconds);
        for (const std::size_t delay : kDiffuserFrames) Diffuse(wet.sides_[side], delay);
    }
    return wet;
}

void Mix::RemoveRumble() {
    constexpr float kCutoff = 25, kFollow = 2 * kPi * kCutoff / kSampleRate;
    for (Samples& side : sides_) {
        float rumble = 0;
        for (float& sample : side) {
            // A slow average that follows what lies below about 25 Hz; subtracting it leaves the
            // rest.
            rumble += (sample - rumble) * kFollow + kHum;
            sample -= rumble;
        }
    }
}

void Mix::FoldIntoLoop(std::size_t frames) {
    for (Samples& side : sides_)
        for (std::size_t frame = frames; frame < side.size(); ++frame) side[frame % frames] += side[frame];
    Resize(frames);
}

void Mix::TrimTail() {
    const float floor = Peak() * kInaudible;
    std::size_t end = Frames();
    while (end > 0 && std::abs(sides_[0][end - 1]) + std::abs(sides_[1][end - 1]) <= floor) --end;
    Resize(end);
    // In a silent mix `end` is 0 by now, so the fade is 0 too and nothing is divided by it.
    const std::size_t fade = std::min(end, ToFrames(0.01));
    for (Samples& side : sides_)
        for (std::size_t left = 0; left < fade; ++left) side[end - 1 - left] *= static_cast<float>(left) / fade;
}

void Mix::Normalize(float decibels) {
    // The smaller gain wins. For -14 dB the target is 0.2: a loudest level of 0.05 asks for 4, but
    // a peak of 0.5 allows 1.7. The mix must not be silent, as both terms divide by a level.
    const float gain = std::min(std::pow(10.f, decibels / 20) / LoudestLevel(), kCeiling / Peak());
    for (Samples& side : sides_)
        for (float& sample : side) sample *= gain;
}

float Mix::LoudestLevel() const {
    const std::size_t window = ToFrames(0.1);
    const auto power = [this](std::size_t frame) {
        return (sides_[0][frame] * sides_[0][frame] + sides_[1][frame] * sides_[1][frame]) / 2;
    };
    double sum = 0, loudest = 0;
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        // The window slides: the newest frame comes in and the one that left goes out, in double
        // to keep rounding errors small. A sound shorter than the window is still averaged over
        // all of it and so counts as quieter.
        sum += power(frame) - (frame >= window ? power(frame - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / window));
}

float Mix::Peak() const {
    float peak = 0;
    for (const Samples& side : sides_)
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    return peak;
}

Samples Mix::Interleave(int channels) const {
    // `channels` is 1 or 2; the stereo branch counts on two samples a frame.
    Samples samples(Frames() * channels);
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        if (channels == 1)
            samples[frame] = (sides_[0][frame] + sides_[1][frame]) / 2;
        else
            for (int side : {0, 1}) samples[2 * frame + side] = sides_[side][frame];
    }
    return samples;
}

}  // namespace Orvane::Cook
