/*
 * Plays audio clips through OpenAL, on the speakers or into memory. Start gives a short clip to
 * its channel as one cached buffer and streams a longer one through a ring of small buffers, which
 * Update must keep refilling. The loopback device shares all of this but renders its output
 * itself, as many frames as the elapsed time calls for. The two functions at the end open the
 * device and context and hand both to the object that closes them.
 */
#include "platform/host/audio_devices.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/engine/audio/audio_clip.h"

namespace Orvane {
namespace {

// A longer clip is streamed from its file, with two seconds or so queued ahead to ride out a slow frame.
constexpr float kLongestWholeClip = 5;
// Together 98304 frames, about 2.2 seconds at 44100 Hz. Each buffer holds about 0.37 seconds.
constexpr int kStreamBuffers = 6, kStreamBufferFrames = 16384;
// Where the two speakers stand, to either side of straight ahead.
constexpr float kSpeakerAngle = 30 * kRadiansPerDegree;

class MixerDevice : public AudioDevice {
public:
    // Takes over the device and its context.
    MixerDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context);
        // The gain in the mix is final, so OpenAL must not weaken a source by its distance as
        // well.
        alDistanceModel(AL_NONE);
        for (Channel& channel : channels_) {
            alGenSources(1, &channel.source);
            alGenBuffers(kStreamBuffers, channel.buffers.data());
            // Positions are relative to the listener, so the listener itself need not be placed.
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
            // Matters for stereo clips, whose channels go straight to their speakers. Mono clips
            // are placed by their position.
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    // The order counts: a buffer cannot be deleted while a source uses it, a context should not be
    // current when it is destroyed, and the device can close only after its context has gone.
    ~MixerDevice() override {
        for (Channel& channel : channels_) {
            alDeleteSources(1, &channel.source);
            alDeleteBuffers(kStreamBuffers, channel.buffers.data());
        }
        for (const auto& [clip, buffer] : wholeClips_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Start(int index, const AudioClip& clip, float fromSeconds, bool loop, const ChannelMix& mix) override {
        // A source must be stopped and without buffers before it can change between a whole clip
        // and a stream.
        Stop(index);
        Adjust(index, mix);
        Channel& channel = channels_[index];
        // A start beyond the end becomes the last frame: 2 seconds into a clip of 44100 frames at
        // 44100 Hz gives frame 44099.
        const int firstFrame = std::min(static_cast<int>(fromSeconds * clip.Rate()), clip.Frames() - 1);
        const bool whole = clip.Seconds() <= kLongestWholeClip;
        // Streams loop in QueueNext instead. On a looping source no buffer ever counts as
        // processed, so nothing would be refilled.
        alSourcei(channel.source, AL_LOOPING, whole && loop);
        if (whole) {
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(WholeClip(clip)));
            alSourcei(channel.source, AL_SAMPLE_OFFSET, firstFrame);
        } else {
            channel.stream = {&clip, firstFrame, loop};
            // When little of the clip is left, the stream ends early and the remaining buffers
            // stay unqueued. From 20000 frames before the end, the first takes 16384 and the
            // second 3616.
            for (const ALuint buffer : channel.buffers) QueueNext(channel, buffer);
        }
        alSourcePlay(channel.source);
    }

    void Adjust(int index, const ChannelMix& mix) override {
        const ALuint source = channels_[index].source;
        alSourcef(source, AL_GAIN, mix.gain);
        alSourcef(source, AL_PITCH, mix.pitch);
        // Straight ahead is the negative z axis. Pan 0 gives (0, 0, -1), and pan 1 gives 30
        // degrees to the right, about (0.5, 0, -0.87).
        alSource3f(source, AL_POSITION, std::sin(mix.pan * kSpeakerAngle), 0, -std::cos(mix.pan * kSpeakerAngle));
    }

    void Stop(int index) override {
        Channel& channel = channels_[index];
        alSourceStop(channel.source);
        // Also empties the queue of a stream, which leaves all its buffers free to be filled
        // again.
        alSourcei(channel.source, AL_BUFFER, AL_NONE);
        channel.stream = {};
    }

    void SetPaused(bool paused) override { paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_); }

    // A stream whose end has been queued is passed over, and its last buffers play out by
    // themselves.
    void Update(float /*seconds*/) override {
        for (Channel& channel : channels_)
            if (channel.stream.clip) Refill(channel);
    }

protected:
    ALCdevice* Device() const { return device_; }

private:
    struct Stream {
        const AudioClip* clip = nullptr;  // null once all of it has been queued
        int nextFrame = 0;
        bool loop = false;
    };

    struct Channel {
        ALuint source = 0;
        std::array<ALuint, kStreamBuffers> buffers{};
        Stream stream;
    };

    static ALint Ask(const Channel& channel, ALenum what) {
        ALint value = 0;
        alGetSourcei(channel.source, what, &value);
        return value;
    }

    // OpenAL copies the samples, so one scratch vector serves all channels and keeps its memory
    // between calls.
    void Fill(ALuint buffer, const AudioClip& clip, int firstFrame, int frames) {
        samples_.resize(static_cast<std::size_t>(frames) * clip.Channels());
        clip.Read(firstFrame, samples_);
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                     static_cast<ALsizei>(samples_.size() * sizeof samples_[0]), clip.Rate());
    }

    ALuint WholeClip(const AudioClip& clip) {
        // A new entry is 0, which OpenAL never gives out as a buffer name, so 0 means not yet
        // filled. The key is the clip's address, so clips must stay where they are while the
        // device lives.
        ALuint& buffer = wholeClips_[&clip];
        if (!buffer) {
            alGenBuffers(1, &buffer);
            Fill(buffer, clip, 0, clip.Frames());
        }
        return buffer;
    }

    void QueueNext(Channel& channel, ALuint buffer) {
        Stream& stream = channel.stream;
        if (!stream.clip) return;
        const int frames = std::min(kStreamBufferFrames, stream.clip->Frames() - stream.nextFrame);
        Fill(buffer, *stream.clip, stream.nextFrame, frames);
        alSourceQueueBuffers(channel.source, 1, &buffer);
        // Wraps to 0 exactly at the end. In a clip of 300000 frames the nineteenth buffer starts
        // at 294912 and takes 5088; then a loop goes on from frame 0 and any other stream is over.
        stream.nextFrame = (stream.nextFrame + frames) % stream.clip->Frames();
        if (stream.nextFrame == 0 && !stream.loop) stream = {};
    }

    void Refill(Channel& channel) {
        // Asked first: all the buffers of a source that has run dry count as played, and are all replaced below.
        const bool ranDry = Ask(channel, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = Ask(channel, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.source, 1, &buffer);
            QueueNext(channel, buffer);
        }
        // A source that has run out stays stopped even when new buffers are queued, so it has to
        // be started again.
        if (ranDry) alSourcePlay(channel.source);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, kChannels> channels_;
    std::unordered_map<const AudioClip*, ALuint> wholeClips_;
    std::vector<std::int16_t> samples_;
};

class LoopbackDevice final : public MixerDevice {
public:
    LoopbackDevice(ALCdevice* device, ALCcontext* context, std::shared_ptr<std::vector<float>> heard)
        : MixerDevice(device, context), heard_(std::move(heard)) {}

    // Only noted, not passed to OpenAL: Update goes on adding frames while paused, but silent
    // ones.
    void SetPaused(bool paused) override { paused_ = paused; }

    void Update(float seconds) override {
        MixerDevice::Update(seconds);
        framesOwed_ += static_cast<double>(seconds) * kLoopbackRate;
        // The fraction is carried over, so that rounding does not add up: of 533.6 frames owed,
        // 533 are made now and 0.6 waits for the next call.
        const int frames = static_cast<int>(framesOwed_);
        framesOwed_ -= frames;
        const std::size_t start = heard_->size();
        // Two floats for each stereo frame. The new ones are zero, which is the silence heard
        // during a pause.
        heard_->resize(start + 2 * frames);
        if (!paused_ && frames > 0) alcRenderSamplesSOFT(Device(), heard_->data() + start, frames);
    }

private:
    std::shared_ptr<std::vector<float>> heard_;
    double framesOwed_ = 0;
    bool paused_ = false;
};

// The system's audio libraries report every output that they try on standard error, which buries our one warning.
ALCdevice* OpenDefaultDeviceQuietly() {
    if (Log::IsOn(Log::Level::Debug)) return alcOpenDevice(nullptr);
    // The copy of standard error is what it is restored from below.
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    // If any step fails the device is opened all the same, with its messages showing. While
    // diverted, the output of every thread to standard error is lost.
    const bool diverted = standardError >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (diverted) dup2(standardError, STDERR_FILENO);
    for (const int file : {standardError, nowhere})
        if (file >= 0) close(file);
    return device;
}

// Null, with the device closed, when there can be none.
ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes) {
    // Lets both callers pass on the result of opening a device without testing it first.
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) alcCloseDevice(device);
    return context;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    // Pairs of name and value, ended by 0. The limiter keeps many loud sounds at once from
    // clipping; the loopback device turns it off, so its samples come out as mixed.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCdevice* device = OpenDefaultDeviceQuietly();
    if (ALCcontext* context = CreateContext(device, kAttributes)) return std::make_unique<MixerDevice>(device, context);
    Log::Warning("There is no audio device; the game runs silent.");
    return nullptr;
}

std::unique_ptr<AudioDevice> OpenLoopback(std::shared_ptr<std::vector<float>> heard) {
    // clang-format off
    constexpr ALCint kAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kLoopbackRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // A loopback device has no hardware to take a format from, so the attributes must name one.
    // Stereo floats match what Update stores in `heard`.
    ALCcontext* context = CreateContext(device, kAttributes);
    if (!context) throw std::runtime_error("The loopback audio device cannot be opened.");
    return std::make_unique<LoopbackDevice>(device, context, std::move(heard));
}

}  // namespace Orvane
