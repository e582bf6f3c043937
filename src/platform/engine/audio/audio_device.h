#pragma once

namespace Orvane {

class AudioClip;

// How a channel sounds right now, with fades and distance worked in.
struct ChannelMix {
    float gain = 1, pitch = 1;
    float pan = 0;  // -1 is left, 1 is right; a stereo clip keeps its own image

    bool operator==(const ChannelMix&) const = default;
};

// What makes the engine's voices audible: a fixed number of channels that each play one clip. It only follows orders,
// so a game runs the same with any device and with none.
class AudioDevice {
public:
    static constexpr int kChannels = 32;

    virtual ~AudioDevice() = default;

    // Replaces whatever the channel plays.
    virtual void Start(int channel, const AudioClip& clip, float fromSeconds, bool loop, const ChannelMix& mix) = 0;
    virtual void Adjust(int channel, const ChannelMix& mix) = 0;
    virtual void Stop(int channel) = 0;
    // Holds or releases every channel.
    virtual void SetPaused(bool paused) = 0;
    // Once a frame, after that frame's orders.
    virtual void Update(float seconds) = 0;
};

}  // namespace Orvane
