/*
 * Renders one layer of a sound as a single channel of samples. Parse fills a Layer from its
 * description and refuses values that the arithmetic cannot take, such as a pitch of 0.
 * RenderLayer then settles how long the note is held and runs a Tone, which sends an Oscillator
 * through drive and filters and scales the result by an envelope. Pitch, cutoffs and tremolo move
 * in blocks of frames, while the envelope moves on every frame.
 */
#include "cook/sound/synth.h"

#include <bit>
#include <cstdint>

#include "platform/base/random.h"

namespace Orvane::Cook {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kLongestTime = 30;
// A decay is the time in which the level falls by 40 dB.
constexpr float kDecayDepth = 0.01f;
// Sweeps and vibrato are worked out once in this many frames.
constexpr std::size_t kControlFrames = 16;

// Equal times give equal ratios: from 200 to 800, progress 0.5 gives 200 * 4^0.5 = 400. Both ends
// must be above 0, which ReadSweep enforces.
float ValueAt(const Sweep& sweep, float progress) { return sweep.from * std::pow(sweep.to / sweep.from, progress); }

Sweep ReadSweep(const DataNode& node) {
    const auto ends = node.As<Vector2>();
    if (ends.x <= 0 || ends.y <= 0) node.Fail("a pitch or a cutoff must be above 0");
    return {ends.x, ends.y};
}

// `seconds` comes in holding the default, which stays when the layer does not name the time.
void ReadTime(const DataNode& layer, std::string_view name, float& seconds) {
    seconds = layer.Get(name, seconds);
    if (seconds < 0 || seconds > kLongestTime) layer.At(name).Fail("a time must be from 0 to 30 seconds");
}

class Oscillator {
public:
    Oscillator(const Layer& layer, std::uint64_t seed) : wave_(layer.wave), fm_(layer.fm), noise_(seed) {}

    // The step is the part of a cycle that passes in one frame. The cap holds it to 0.45, so the
    // two rounded ends of a saw, each one step wide, cannot overlap. It must be set before the
    // first Next, because Saw divides by it.
    void SetFrequency(float frequency) { step_ = std::min(frequency, kHighestFrequency) / kSampleRate; }

    // The modulation follows `brightness`, so that a struck sound mellows as it dies away.
    float Next(float brightness) {
        const float value = Value(brightness);
        // The phases move after the value is taken, so a note starts at phase 0. `fm_.x` is the
        // modulator's frequency as a multiple of the tone's own.
        phase_ = Wrap(phase_ + step_);
        modulator_ = Wrap(modulator_ + step_ * fm_.x);
        return value;
    }

private:
    static float Wrap(float phase) { return phase - static_cast<int>(phase); }

    // A ramp with its jump rounded off over two samples, which keeps high notes from aliasing.
    float Saw(float phase) const {
        // `after` is above 0 within one step past the jump, `before` within one step ahead of it.
        // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25
        // = -0.65, so the curve crosses 0 at the jump.
        const float ramp = 2 * phase - 1, after = 1 - phase / step_, before = 1 - (1 - phase) / step_;
        return after > 0 ? ramp + after * after : before > 0 ? ramp - before * before : ramp;
    }

    float Value(float brightness) {
        switch (wave_) {
            case Layer::Wave::Sine:
                return std::sin(kTurn * phase_ + (fm_.y > 0 ? fm_.y * brightness * std::sin(kTurn * modulator_) : 0));
            case Layer::Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Layer::Wave::Saw: return Saw(phase_);
            // Two saws half a cycle apart cancel each other's slope and leave the jumps: phase
            // 0.25 gives -0.5 - 0.5 = -1, and phase 0.75 gives 0.5 + 0.5 = 1.
            case Layer::Wave::Square: return Saw(phase_) - Saw(Wrap(phase_ + 0.5f));
            case Layer::Wave::Noise: return noise_.Range(-1.f, 1.f);
        }
        return 0;
    }

    Layer::Wave wave_;
    Vector2 fm_;
    RandomStream noise_;
    float step_ = 0, phase_ = 0, modulator_ = 0;
};

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops short
        // of it. Tuning leaves the two states alone, which lets a cutoff move in the middle of a
        // note without a restart.
        warp_ = std::tan(kPi * std::min(cutoff, kHighestFrequency) / kSampleRate);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + warp_ * (warp_ + damping_));
    }

    Outputs Next(float input) {
        // `scale_` solves for the band output, which depends on its own new value, in one step.
        // The states then carry over to the next frame, so Next must run exactly once for each
        // sample.
        const float band = scale_ * (bandState_ + warp_ * (input - lowState_));
        const float low = lowState_ + warp_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band, input - damping_ * band - low};
    }

private:
    float warp_ = 0, damping_ = 0, scale_ = 0, bandState_ = 0, lowState_ = 0;
};

// One note of a layer, and how far it has come.
class Tone {
public:
    // The seed comes from the note's and the layer's own numbers, so the same note gets the same
    // noise on each run. With a decay of 1 second the factor is 0.01^(1/44100), which brings the
    // level to 0.01 after 44100 frames; without a decay it is 1 and the level stays.
    Tone(const Layer& layer, float frequency, float held)
        : layer_(layer),
          frequency_(frequency),
          held_(held),
          oscillator_(layer, std::bit_cast<std::uint32_t>(frequency + held + layer.at + layer.gain + layer.pan)),
          decayPerFrame_(layer.decay > 0 ? std::pow(kDecayDepth, 1 / (layer.decay * kSampleRate)) : 1) {}

    Samples Render() {
        Samples samples(ToFrames(held_ + layer_.release));
        for (std::size_t frame = 0; frame < samples.size(); ++frame) {
            const float time = static_cast<float>(frame) / kSampleRate;
            // Frame 0 always steers, which gives the oscillator its step and the filters their
            // tuning before the first sample needs them.
            if (frame % kControlFrames == 0) Steer(time);
            const float level = NextLevel(time);
            samples[frame] = Shape(oscillator_.Next(level)) * level * swell_ * layer_.gain;
        }
        return samples;
    }

private:
    void Steer(float time) {
        // Without a glide the sweeps take the whole held time, which RenderLayer keeps above 0.
        // The clamp holds them at their end through the release.
        const float progress = Clamp01(time / (layer_.glide > 0 ? layer_.glide : held_));
        const float semitones = layer_.vibrato.y * std::sin(kTurn * layer_.vibrato.x * time);
        oscillator_.SetFrequency(frequency_ * ValueAt(layer_.pitch, progress) * std::exp2(semitones / 12));
        // Starts at full level and dips to 1 - y halfway through each cycle: a depth of 0.4 swings
        // between 1 and 0.6.
        swell_ = 1 - layer_.tremolo.y * (1 - std::cos(kTurn * layer_.tremolo.x * time)) / 2;
        if (layer_.low) low_.Tune(ValueAt(*layer_.low, progress), layer_.resonance);
        if (layer_.high) high_.Tune(ValueAt(*layer_.high, progress), layer_.resonance);
        if (layer_.band) band_.Tune(ValueAt(*layer_.band, progress), layer_.resonance);
    }

    float NextLevel(float time) {
        // An attack of 0 goes straight to 1 without dividing. A release of 0 does not divide
        // either, because the samples then end before `time` passes `held_`.
        const float opening = time < layer_.attack ? time / layer_.attack : 1;
        const float closing = time > held_ ? Clamp01(1 - (time - held_) / layer_.release) : 1;
        // It stops short of the denormal numbers, which are slow.
        if (opening == 1 && decayed_ > 1e-6f) decayed_ *= decayPerFrame_;
        // The decay waits for the attack to finish and falls towards `sustain`, not 0. Squaring
        // `closing` makes the release drop fast at first: halfway through, the level is down to a
        // quarter.
        return opening * Lerp(layer_.sustain, 1.f, decayed_) * closing * closing;
    }

    float Shape(float value) {
        // Drive comes before the filters, so that they can soften the overtones it adds. The
        // envelope is applied after Shape, so the distortion does not fade with the note.
        if (layer_.drive > 0) value = std::tanh(value * (1 + layer_.drive));
        if (layer_.low) value = low_.Next(value).low;
        if (layer_.high) value = high_.Next(value).high;
        if (layer_.band) value = band_.Next(value).band;
        return value;
    }

    const Layer& layer_;
    float frequency_, held_;
    Oscillator oscillator_;
    Filter low_, high_, band_;
    float decayPerFrame_, decayed_ = 1, swell_ = 1;
};

}  // namespace

void Parse(const DataNode& node, Layer& layer) {
    node.AllowOnly({"wave", "pitch", "low", "high", "band", "resonance", "drive", "fm", "vibrato", "tremolo", "at",
                    "length", "glide", "attack", "decay", "sustain", "release", "gain", "pan"});
    // The words must stay in the order of the enum, because the choice is cast straight to a Wave.
    layer.wave = static_cast<Layer::Wave>(ParseChoice(node.At("wave"), {"sine", "triangle", "saw", "square", "noise"}));
    if (const DataNode* pitch = node.Find("pitch")) layer.pitch = ReadSweep(*pitch);
    if (const DataNode* low = node.Find("low")) layer.low = ReadSweep(*low);
    if (const DataNode* high = node.Find("high")) layer.high = ReadSweep(*high);
    if (const DataNode* band = node.Find("band")) layer.band = ReadSweep(*band);
    layer.resonance = node.Get("resonance", layer.resonance);
    if (layer.resonance <= 0) node.At("resonance").Fail("a resonance must be above 0");
    layer.drive = node.Get("drive", layer.drive);
    layer.fm = node.Get("fm", layer.fm);
    layer.vibrato = node.Get("vibrato", layer.vibrato);
    layer.tremolo = node.Get("tremolo", layer.tremolo);
    ReadTime(node, "at", layer.at);
    ReadTime(node, "glide", layer.glide);
    ReadTime(node, "attack", layer.attack);
    ReadTime(node, "decay", layer.decay);
    ReadTime(node, "release", layer.release);
    layer.sustain = node.Get("sustain", layer.sustain);
    // What dies away altogether rings for as long as that takes, whatever the length of the note.
    if (layer.decay > 0 && layer.sustain == 0) layer.length = layer.attack + layer.decay;
    // Read after attack, decay and sustain, whose sum is its default: an attack of 0.01 and a
    // decay of 0.5 give 0.51. A length in the recipe still wins.
    ReadTime(node, "length", layer.length);
    layer.gain = node.Get("gain", layer.gain);
    layer.pan = node.Get("pan", layer.pan);
}

// The layer's own length overrides the note's, and a note held for no time gives no samples. `at`
// and `pan` do not shift or spread the samples here. The Tone refers to the layer only during this
// call.
Samples RenderLayer(const Layer& layer, float frequency, float noteSeconds) {
    const float held = layer.length > 0 ? layer.length : noteSeconds;
    return held > 0 ? Tone(layer, frequency, held).Render() : Samples();
}

}  // namespace Orvane::Cook
