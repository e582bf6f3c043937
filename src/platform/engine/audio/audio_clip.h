#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Orvane {

// A 16-bit mono or stereo WAV asset. Loading reads only its header, so a piece of music opens as fast as a click; the
// device reads the samples as it needs them.
class AudioClip {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& path);

    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    // A frame is one sample of every channel.
    int Frames() const { return frames_; }
    float Seconds() const { return static_cast<float>(frames_) / rate_; }

    // Fills `samples` from that frame on, channels interleaved. What cannot be read is silence.
    void Read(int firstFrame, std::span<std::int16_t> samples) const;

private:
    std::string file_;
    int rate_ = 0, channels_ = 0, frames_ = 0;
};

// The file that AudioClip reads, from interleaved samples between -1 and 1.
std::string EncodeWav(std::span<const float> samples, int channels, int rate);

}  // namespace Orvane
