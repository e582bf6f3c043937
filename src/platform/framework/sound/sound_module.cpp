/*
 * Routes play and stop requests to named sound groups and keeps the clips they use. PlaySound
 * draws a serial id, finds the group and the clip, and lets the group accept or drop the sound.
 * The groups are searched one by one, by name or by serial id.
 */
#include "platform/framework/sound/sound_module.h"

#include "platform/base/log.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio/audio_clip.h"

namespace Orvane {

bool SoundModule::AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                                int agentCount) {
    if (GetSoundGroup(name)) return false;
    groups_.push_back(std::make_unique<SoundGroup>(std::string(name), avoidBeingReplacedBySamePriority, agentCount));
    groups_.back()->SetMute(mute);
    groups_.back()->SetVolume(volume);
    return true;
}

SoundGroup* SoundModule::GetSoundGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->Name() == name) return group.get();
    return nullptr;
}

int SoundModule::PlaySound(std::string_view assetPath, std::string_view groupName, const PlaySoundParams& params,
                           const SoundPlace& place, const Parcel& userData) {
    // Drawn before anything can fail, so even a dropped sound uses up an id.
    const int serialId = ++lastSerialId_;
    if (SoundGroup* group = GetSoundGroup(groupName); !group)
        Log::Warning("Can not play sound '{0}': there is no sound group '{1}'.", assetPath, groupName);
    else if (const AudioClip* clip = FindClip(assetPath); clip && group->Play(serialId, *clip, params, place))
        onPlay.Emit(serialId, userData);
    // Listeners of onPlay have run by now, so they hear of the id before the caller gets it.
    return serialId;
}

bool SoundModule::StopSound(int serialId, float fadeOutSeconds) {
    // All groups share one counter for their ids, so the first match is the only one.
    for (const auto& group : groups_)
        if (group->Stop(serialId, fadeOutSeconds)) return true;
    return false;
}

void SoundModule::StopAllSounds(float fadeOutSeconds) {
    for (const auto& group : groups_) group->StopAll(fadeOutSeconds);
}

bool SoundModule::IsPlaying(int serialId) const {
    for (const auto& group : groups_)
        if (group->IsPlaying(serialId)) return true;
    return false;
}

const AudioClip* SoundModule::FindClip(std::string_view assetPath) {
    if (const auto known = clips_.find(assetPath); known != clips_.end()) return known->second;
    // This puts a null entry in the map before loading. If the load throws a ContentError the null
    // stays, and later requests find it above without another attempt or log line.
    const AudioClip*& clip = clips_[std::string(assetPath)];
    try {
        clip = &Assets::Load<AudioClip>(assetPath);
    } catch (const ContentError& error) {
        Log::Error("Can not play sound: {0}", error.what());
    }
    return clip;
}

}  // namespace Orvane
