#pragma once

#include <array>

#include "cook/sound/synth.h"

namespace Orvane::Cook {

// Stereo audio being put together, and the effects that work on the whole of it. It grows to hold what is added.
class Mix {
public:
    void Add(const Samples& mono, std::size_t atFrame, float gain, float pan);
    void Add(const Mix& other, float gain);

    // Repeats that pass from side to side, each `feedback` times as loud as the one before.
    void AddEcho(float seconds, float feedback);
    // Only the answer of a hall to this, which dies away in `seconds`.
    Mix Reverberation(float seconds) const;
    // Takes out what is too low to hear and would only use up headroom.
    void RemoveRumble();

    // Lays all that rings on past `frames` over the beginning, so that the end runs into the start without a seam.
    void FoldIntoLoop(std::size_t frames);
    // Cuts the end where it has become inaudible, fading into it.
    void TrimTail();
    // Brings its loudest tenth of a second to that level, or as near as it can come without clipping.
    void Normalize(float decibels);

    float Peak() const;
    // Left and right in turn, or for one channel their mean.
    Samples Interleave(int channels) const;

private:
    std::size_t Frames() const { return sides_[0].size(); }
    void Resize(std::size_t frames);
    float LoudestLevel() const;

    std::array<Samples, 2> sides_;
};

}  // namespace Orvane::Cook
