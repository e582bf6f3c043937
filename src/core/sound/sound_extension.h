#pragma once

#include <optional>
#include <string_view>

#include "core/game_entry.h"
#include "core/sound/enum_sound.h"
#include "platform/framework/sound/sound_module.h"

namespace Orvane {
class Entity;
}

// Plays the rows of the Sound table, keeps the one current music, and stores the groups' volumes in the settings:
//     SoundExtension::PlaySound(GameEntry::Sound(), EnumSound::Sound_UI_Tap);
// A play gives the sound's serial id, or nothing for None and for an id without a row.
namespace Orvane::SoundExtension {

inline constexpr std::string_view kMusicGroup = "Music", kEffectsGroup = "SFX", kInterfaceGroup = "SFX/UI";

// It follows `bindingEntity` until that is hidden.
std::optional<int> PlaySound(SoundModule& sounds, int soundId, Entity* bindingEntity = nullptr,
                             const Parcel& userData = {});
std::optional<int> PlaySound(SoundModule& sounds, EnumSound sound, Entity* bindingEntity = nullptr,
                             const Parcel& userData = {});
std::optional<int> PlaySound(SoundModule& sounds, int soundId, Vector2 worldPosition);
std::optional<int> PlaySound(SoundModule& sounds, EnumSound sound, Vector2 worldPosition);

// Stops the current music first, except that with None it goes on.
std::optional<int> PlayMusic(SoundModule& sounds, EnumSound music, const Parcel& userData = {});
std::optional<int> PlayMusic(SoundModule& sounds, int musicId, const Parcel& userData = {});
void StopMusic(SoundModule& sounds);

// These warn when there is no such group, which then counts as silent and muted. A change saves the settings.
void SetVolume(SoundModule& sounds, std::string_view soundGroupName, float volume);
float GetVolume(const SoundModule& sounds, std::string_view soundGroupName);
void Mute(SoundModule& sounds, std::string_view soundGroupName, bool mute);
bool IsMuted(const SoundModule& sounds, std::string_view soundGroupName);

// The setting under which SetVolume stores a group's volume.
std::string VolumeSettingOf(std::string_view soundGroupName);

}  // namespace Orvane::SoundExtension
