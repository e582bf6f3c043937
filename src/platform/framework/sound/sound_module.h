#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/framework/module.h"
#include "platform/framework/parcel.h"
#include "platform/framework/sound/sound_group.h"

namespace Orvane {

// The sound module: plays sound assets in named groups, and knows each request by a serial id. A request allocates
// nothing once its asset has been played before, so a battle may make hundreds a second and let the groups choose.
class SoundModule final : public FrameworkModule {
public:
    SoundModule() : FrameworkModule(ModuleKind::Sound) {}

    // False when there is already a group of that name.
    bool AddSoundGroup(std::string_view name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       int agentCount);
    // Null when there is none.
    SoundGroup* GetSoundGroup(std::string_view name) const;

    // Starts the sound now: opening a clip reads only its header, so there is no load to wait for. The serial id is
    // new even when the sound is dropped. An asset that cannot be opened is logged once.
    int PlaySound(std::string_view assetPath, std::string_view groupName, const PlaySoundParams& params = {},
                  const SoundPlace& place = {}, const Parcel& userData = {});
    // False when it is not playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllSounds(float fadeOutSeconds = 0);
    bool IsPlaying(int serialId) const;

    // A sound has been given an agent: its serial id, and the user data of its request.
    Signal<int, const Parcel&> onPlay;

private:
    void Shutdown() override { StopAllSounds(); }
    const AudioClip* FindClip(std::string_view assetPath);

    std::vector<std::unique_ptr<SoundGroup>> groups_;
    std::map<std::string, const AudioClip*, std::less<>> clips_;  // null for one that cannot be opened
    int lastSerialId_ = 0;
};

}  // namespace Orvane
