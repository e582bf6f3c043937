#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/data_node.h"

// The synthesiser: one layer of a sound, from its description to samples.
namespace Orvane::Cook {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// A positive value that slides evenly, as the ear hears it, from one end to the other.
struct Sweep {
    float from = 1, to = 1;
};

// An oscillator through filters and an envelope. See docs/content/sounds.md for the meaning of each field.
struct Layer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Wave wave = Wave::Sine;
    Sweep pitch;
    std::optional<Sweep> low, high, band;
    float resonance = 0.7f, drive = 0;
    Vector2 fm, vibrato, tremolo;
    float at = 0, length = 0, glide = 0;
    float attack = 0.003f, decay = 0, sustain = 0, release = 0.03f;
    float gain = 1, pan = 0;
};

void Parse(const DataNode& node, Layer& layer);

// The layer playing a note of that frequency, which its own pitch multiplies. The same every time.
Samples RenderLayer(const Layer& layer, float frequency, float noteSeconds);

}  // namespace Orvane::Cook
