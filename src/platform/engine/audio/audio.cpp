/*
 * Plays sounds on a fixed set of voices, one for each device channel, heard from a listener.
 * Play() claims a voice without a clip and starts it on the device; the Audio phase then moves its
 * playhead and fade on, updates its position, and sends the device a new mix when gain, pitch or
 * pan has changed. Voices keep their own time, so they also run out when there is no device.
 */
#include "platform/engine/audio/audio.h"

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace Orvane {
namespace {

// Within this share of its maximum distance a sound is at full strength.
constexpr float kNearShare = 0.25f;
// A sound this far to one side of the listener is in that ear only.
constexpr float kFullPanDistance = 10;
constexpr float kSpeedOfSound = 343;
// Pitch drives the playhead, so a floor above 0 lets a clip that does not loop reach its end.
constexpr float kLowestPitch = 0.01f;

float Falloff(float distance, float maxDistance) {
    // Also keeps a maximum distance of 0 away from the division below.
    if (distance >= maxDistance) return 0;
    // With a maximum of 100, a distance of 25 gives 1, and 62.5 gives 0.5, squared to 0.25.
    const float nearness = Clamp01((1 - distance / maxDistance) / (1 - kNearShare));
    return nearness * nearness;
}

// Bounded, since a camera that jumps has no speed worth hearing.
float DopplerShift(float recedingSpeed) { return 1 / std::clamp(1 + recedingSpeed / kSpeedOfSound, 0.5f, 2.f); }

}  // namespace

void Voice::Follow(Ref<SceneObject> object) {
    followed_ = object;
    // Remembered apart from the Ref, which reads empty once the object is gone, so that
    // UpdateVoice() can tell a lost object from none.
    following_ = true;
}

void Voice::Stop(float fadeOutSeconds) {
    if (fadeOutSeconds <= 0) return Service<Audio>().Silence(*this);
    stopping_ = true;
    // Starts from the present level: a voice at 0.5 that stops over 2 seconds loses 0.25 a second.
    fadePerSecond_ = -fade_ / fadeOutSeconds;
}

bool Voice::Advance(float seconds) {
    fade_ = Clamp01(fade_ + fadePerSecond_ * seconds);
    // Uses the pitch of the last mix, Doppler shift included, to keep pace with what the device
    // was told.
    playhead_ += mix_.pitch * seconds;
    if (stopping_ && fade_ == 0) return false;
    return loop_ || playhead_ < clip_->Seconds();
}

Audio::Audio() {
    for (int channel = 0; channel < AudioDevice::kChannels; ++channel) voices_[channel].channel_ = channel;
    Engine& engine = Engine::Current();
    // The handlers capture this, so they are tied to life_ and end with it.
    engine.On(Phase::Audio).Add(life_, [this](float seconds) { Update(seconds); });
    engine.onBackground.Add(life_, [this](bool away) { SetPaused(away); });
}

Ref<Voice> Audio::Play(const AudioClip& clip, const VoiceSettings& settings, bool loop, float fromSeconds,
                       float fadeInSeconds) {
    Voice* voice = FindFreeVoice();
    // With every channel busy the new sound is dropped, and the caller gets an empty Ref.
    if (!voice) return nullptr;
    voice->settings = settings;
    voice->followed_ = nullptr;
    voice->following_ = false;
    voice->clip_ = &clip;
    voice->loop_ = loop;
    voice->stopping_ = false;
    voice->playhead_ = std::clamp(fromSeconds, 0.f, clip.Seconds());
    voice->fade_ = fadeInSeconds > 0 ? 0 : 1;
    voice->fadePerSecond_ = fadeInSeconds > 0 ? 1 / fadeInSeconds : 0;
    // Noted before the first update, which would otherwise take the distance left from the voice's
    // last use for movement and bend the pitch.
    voice->distance_ = FromListener(settings.position).Length();
    voice->mix_ = MixOf(*voice);
    if (device_) device_->Start(voice->channel_, clip, voice->playhead_, loop, voice->mix_);
    return voice;
}

float Audio::Loudness(const VoiceSettings& settings) const {
    const float falloff = Falloff(FromListener(settings.position).Length(), settings.maxDistance);
    // Blend 0 ignores distance; at blend 0.5 a falloff of 0.25 leaves 0.625 of the volume.
    return Clamp01(settings.volume) * Lerp(1.f, falloff, Clamp01(settings.spatialBlend));
}

// Channels are taken in turn: a device runs a little behind the game, and may still be sounding the last one freed.
Voice* Audio::FindFreeVoice() {
    for (int tried = 0; tried < AudioDevice::kChannels; ++tried) {
        Voice& voice = voices_[nextChannel_];
        nextChannel_ = (nextChannel_ + 1) % AudioDevice::kChannels;
        if (!voice.clip_) return &voice;
    }
    return nullptr;
}

void Audio::Update(float seconds) {
    if (!paused_)
        for (Voice& voice : voices_)
            if (voice.clip_) UpdateVoice(voice, seconds);
    if (device_) device_->Update(seconds);
}

void Audio::UpdateVoice(Voice& voice, float seconds) {
    // A clip that has run out is left to end by itself on the device, so that its tail is not cut.
    if (!voice.Advance(seconds)) return voice.stopping_ ? Silence(voice) : voice.Free();
    // Once the followed object is gone, a loop is silenced, while a sound that ends by itself
    // plays on from its last position.
    if (voice.followed_)
        voice.settings.position = voice.followed_->Position();
    else if (voice.following_ && voice.loop_)
        return Silence(voice);

    ChannelMix mix = MixOf(voice);
    const float distance = FromListener(voice.settings.position).Length();
    const float doppler = voice.settings.dopplerLevel * voice.settings.spatialBlend;
    // A frame of 0 seconds has no speed to divide out. At full Doppler and blend, receding by 34.3
    // in one second gives 1 / 1.1, about 0.91 of the pitch.
    if (seconds > 0) mix.pitch *= DopplerShift(doppler * (distance - voice.distance_) / seconds);
    voice.distance_ = distance;

    if (device_ && mix != voice.mix_) device_->Adjust(voice.channel_, mix);
    voice.mix_ = mix;
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
}

void Audio::Silence(Voice& voice) {
    // Free() alone would leave the device sounding, as it does on purpose for a clip that has run
    // out.
    if (device_) device_->Stop(voice.channel_);
    voice.Free();
}

ChannelMix Audio::MixOf(const Voice& voice) const {
    const VoiceSettings& settings = voice.settings;
    // A sound 5 to the right of the listener gives 0.5, and from 10 on it stays at 1.
    const float side = std::clamp(FromListener(settings.position).x / kFullPanDistance, -1.f, 1.f);
    return {.gain = Loudness(settings) * voice.fade_,
            .pitch = std::max(settings.pitch, kLowestPitch),
            .pan = Lerp(std::clamp(settings.pan, -1.f, 1.f), side, Clamp01(settings.spatialBlend))};
}

// Without a listener, positions are measured from the world's origin.
Vector2 Audio::FromListener(Vector2 position) const { return listener_ ? position - listener_->Position() : position; }

}  // namespace Orvane
