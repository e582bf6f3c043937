#pragma once

#include <array>
#include <memory>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/engine/audio/audio_device.h"

namespace Orvane {

class SceneObject;

struct VoiceSettings {
    float volume = 1, pitch = 1;
    float pan = 0;            // -1 is left, 1 is right
    float spatialBlend = 0;   // 0 sounds the same everywhere; 1 is heard wholly from its position
    float maxDistance = 100;  // from the listener, at which the positional share has faded to nothing
    float dopplerLevel = 0;
    Vector2 position;
};

// One playing of a clip. Hold it by Ref, which reads empty once it has ended.
class Voice final : public Referable {
public:
    // May be changed while it plays.
    VoiceSettings settings;

    // Its position keeps to the object's. Once the Ref reads empty a loop ends, and any other sound plays out.
    void Follow(Ref<SceneObject> object);
    void Stop(float fadeOutSeconds = 0);

private:
    friend class Audio;

    // Moves the playhead and the fade on; false when there is nothing more to hear.
    bool Advance(float seconds);
    void Free() {
        clip_ = nullptr;
        RenewRefs();
    }

    const AudioClip* clip_ = nullptr;  // null while the voice is free
    int channel_ = 0;
    bool loop_ = false, stopping_ = false, following_ = false;
    Ref<SceneObject> followed_;
    float playhead_ = 0, fade_ = 1, fadePerSecond_ = 0, distance_ = 0;
    ChannelMix mix_;
};

// The game's voices: Service<Audio>(). They run out on game time, whether or not there is a device to hear them on, and
// wait while the game is in the background.
class Audio {
public:
    Audio();

    // Null for none. Voices that are already playing go on unheard.
    void SetDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

    // Empty when every channel is taken.
    Ref<Voice> Play(const AudioClip& clip, const VoiceSettings& settings, bool loop = false, float fromSeconds = 0,
                    float fadeInSeconds = 0);
    // The gain that a voice with these settings has where the listener stands.
    float Loudness(const VoiceSettings& settings) const;

private:
    friend class AudioListener;
    friend class Voice;

    Voice* FindFreeVoice();
    void Update(float seconds);
    void UpdateVoice(Voice& voice, float seconds);
    void SetPaused(bool paused);
    void Silence(Voice& voice);
    ChannelMix MixOf(const Voice& voice) const;
    Vector2 FromListener(Vector2 position) const;

    std::array<Voice, AudioDevice::kChannels> voices_;
    int nextChannel_ = 0;
    Ref<SceneObject> listener_;
    std::unique_ptr<AudioDevice> device_;
    bool paused_ = false;
    Lifetime life_;
};

}  // namespace Orvane
