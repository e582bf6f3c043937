/*
 * Decides which sounds of a group are heard. Play turns a request into a claim, FindAgentFor picks
 * a free agent, one that must yield or none, and the new voice then takes that agent over. An
 * agent counts as busy for as long as its voice reference holds, so stopping a sound with a fade
 * does not free it by itself.
 */
#include "platform/framework/sound/sound_group.h"

#include <tuple>

#include "platform/engine/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace Orvane {
namespace {

// Copies of a clip closer together than this would be heard as one harsh, loud sound.
constexpr double kRestackSeconds = 0.07;
// The exception: a copy this much nearer takes the place of the one just started.
constexpr float kMuchNearer = 2;
// Both are measured against a claim's nearness: below the first a sound that does not loop is
// dropped, below the second a sound may take a free agent but not a busy one.
constexpr float kOutOfEarshot = 0.02f, kDistant = 0.5f;
// A sound that loses its agent fades, since a cut would click.
constexpr float kYieldSeconds = 0.04f;

}  // namespace

SoundGroup::SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, int agentCount)
    : name_(std::move(name)),
      avoidBeingReplacedBySamePriority_(avoidBeingReplacedBySamePriority),
      agents_(std::clamp(agentCount, 0, AudioDevice::kChannels)) {}

void SoundGroup::SetMute(bool mute) {
    mute_ = mute;
    RefreshVolumes();
}

void SoundGroup::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    RefreshVolumes();
}

void SoundGroup::RefreshVolumes() {
    for (Agent& agent : agents_)
        if (agent.voice) agent.voice->settings.volume = agent.volume * Gain();
}

bool SoundGroup::Play(int serialId, const AudioClip& clip, const PlaySoundParams& params, const SoundPlace& place) {
    Audio& audio = Service<Audio>();
    VoiceSettings settings{.pitch = params.Pitch,
                           .pan = params.PanStereo,
                           .spatialBlend = place.object || place.position ? params.SpatialBlend : 0,
                           .maxDistance = params.MaxDistance,
                           .dopplerLevel = params.DopplerLevel,
                           .position = place.object ? place.object->Position() : place.position.value_or(Vector2())};
    // The settings have no volume yet, so a muted or quiet group chooses among its sounds just as
    // a loud one does.
    const Claim claim{&clip, params.Priority, audio.Loudness(settings), Time::Elapsed()};
    // A loop may yet come within earshot.
    if (claim.nearness < kOutOfEarshot && !params.Loop) return false;
    Agent* agent = FindAgentFor(claim);
    if (!agent) return false;

    const float volume = params.MuteInSoundGroup ? 0 : params.VolumeInSoundGroup;
    settings.volume = volume * Gain();
    const Ref<Voice> voice = audio.Play(clip, settings, params.Loop, params.Time, params.FadeInSeconds);
    // The old voice has not been touched so far, so a failed start leaves the agent's present
    // sound playing.
    if (!voice) return false;
    if (place.object) voice->Follow(place.object);
    if (agent->voice) agent->voice->Stop(kYieldSeconds);
    *agent = {voice, serialId, volume, claim};
    return true;
}

SoundGroup::Agent* SoundGroup::FindTwinOf(const Claim& claim) {
    for (Agent& agent : agents_)
        if (agent.voice && agent.claim.clip == claim.clip && claim.startedAt - agent.claim.startedAt < kRestackSeconds)
            return &agent;
    return nullptr;
}

// A recent copy of the clip settles the matter before free agents are looked at. If it has
// nearness 0.2, the new one needs more than 0.4 to replace it and is dropped otherwise.
SoundGroup::Agent* SoundGroup::FindAgentFor(const Claim& claim) {
    if (Agent* twin = FindTwinOf(claim)) return claim.nearness > twin->claim.nearness * kMuchNearer ? twin : nullptr;

    // Compared in this order: at equal priority the less near is weaker, and at equal nearness the
    // one that started earlier.
    const auto worth = [](const Claim& held) { return std::tie(held.priority, held.nearness, held.startedAt); };
    Agent* weakest = nullptr;
    for (Agent& agent : agents_) {
        if (!agent.voice) return &agent;
        if (!weakest || worth(agent.claim) < worth(weakest->claim)) weakest = &agent;
    }
    // There is no weakest when the group has no agents at all.
    if (!weakest || claim.nearness < kDistant) return nullptr;
    if (claim.priority == weakest->claim.priority) return avoidBeingReplacedBySamePriority_ ? nullptr : weakest;
    return claim.priority > weakest->claim.priority ? weakest : nullptr;
}

bool SoundGroup::Stop(int serialId, float fadeOutSeconds) {
    for (Agent& agent : agents_) {
        if (!agent.voice || agent.serialId != serialId) continue;
        agent.voice->Stop(fadeOutSeconds);
        return true;
    }
    return false;
}

void SoundGroup::StopAll(float fadeOutSeconds) {
    for (Agent& agent : agents_)
        if (agent.voice) agent.voice->Stop(fadeOutSeconds);
}

bool SoundGroup::IsPlaying(int serialId) const {
    return std::any_of(agents_.begin(), agents_.end(),
                       [serialId](const Agent& agent) { return agent.voice && agent.serialId == serialId; });
}

int SoundGroup::PlayingCount() const {
    return static_cast<int>(
        std::count_if(agents_.begin(), agents_.end(), [](const Agent& agent) { return bool(agent.voice); }));
}

}  // namespace Orvane
