#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Orvane {

class AudioClip;
class SceneObject;
class Voice;

struct PlaySoundParams {
    float Time = 0;  // where in the clip it starts, in seconds
    bool MuteInSoundGroup = false;
    bool Loop = false;
    int Priority = 0;  // the higher wins an agent
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
    float Pitch = 1;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 100;
    float DopplerLevel = 0;
};

// Where a sound is heard from: a point, or an object that it follows for as long as the Ref lasts. With neither it is
// heard everywhere, whatever its spatial blend.
struct SoundPlace {
    std::optional<Vector2> position;
    Ref<SceneObject> object;
};

// Sounds that share a volume, a mute switch and a fixed number of agents, each of which plays one sound.
//
// It is what keeps a crowd clear. A sound is dropped when it is too far away to hear, when its clip has only just been
// started, or when every agent is busy and none has to yield: an agent yields to a higher priority (and to an equal
// one, unless the group avoids that), but never to a distant sound.
class SoundGroup {
public:
    SoundGroup(std::string name, bool avoidBeingReplacedBySamePriority, int agentCount);

    const std::string& Name() const { return name_; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // False when the sound is dropped.
    bool Play(int serialId, const AudioClip& clip, const PlaySoundParams& params, const SoundPlace& place);
    // False when no agent of this group plays it.
    bool Stop(int serialId, float fadeOutSeconds);
    void StopAll(float fadeOutSeconds);
    bool IsPlaying(int serialId) const;
    int PlayingCount() const;

private:
    // What a sound is judged by when agents are scarce.
    struct Claim {
        const AudioClip* clip = nullptr;
        int priority = 0;
        float nearness = 0;  // 1 where it is heard in full, 0 where it is not heard
        double startedAt = 0;
    };

    struct Agent {
        Ref<Voice> voice;  // empty while it is free
        int serialId = 0;
        float volume = 0;  // within the group
        Claim claim;
    };

    Agent* FindAgentFor(const Claim& claim);
    Agent* FindTwinOf(const Claim& claim);
    float Gain() const { return mute_ ? 0 : volume_; }
    void RefreshVolumes();

    std::string name_;
    bool avoidBeingReplacedBySamePriority_;
    bool mute_ = false;
    float volume_ = 1;
    std::vector<Agent> agents_;
};

}  // namespace Orvane
