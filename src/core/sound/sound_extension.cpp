/*
 * Plays sounds and music by their table rows, and sets volume and mute for sound groups. The ways
 * to play meet in PlayRow, which gives no serial id when the row is missing. Music is an ordinary
 * sound whose serial id is kept in one shared slot, so that a new track can stop the last one.
 * Volume and mute go to the group first and are then saved in the settings.
 */
#include "core/sound/sound_extension.h"

#include "core/modules/data/data_component.h"
#include "core/tables/resource_data.h"
#include "platform/base/log.h"
#include "platform/framework/entity.h"
#include "platform/framework/settings.h"

namespace Orvane {

SoundModule& GameEntry::Sound() { return Service<SoundModule>(); }

namespace SoundExtension {
namespace {

// The track started last; empty after StopMusic. A track that ends by itself does not clear it.
struct CurrentMusic {
    std::optional<int> serialId;
};

PlaySoundParams ParamsOf(const SoundPlayParamData& row) {
    return {.Time = row.Time,
            .MuteInSoundGroup = row.Mute,
            .Loop = row.Loop,
            .Priority = row.Priority,
            .VolumeInSoundGroup = row.Volume,
            .FadeInSeconds = row.FadeInSeconds,
            .Pitch = row.Pitch,
            .PanStereo = row.PanStereo,
            .SpatialBlend = row.SpatialBlend,
            .MaxDistance = row.MaxDistance,
            .DopplerLevel = row.DopplerLevel};
}

// A row that is found must have its sound group and its play parameters linked, as both are read
// here.
std::optional<int> PlayRow(SoundModule& sounds, int soundId, const SoundPlace& place, const Parcel& userData) {
    const SoundData* row = GetData<DataSound>().GetSoundDataBySoundId(soundId);
    if (!row) return std::nullopt;
    return sounds.PlaySound(row->AssetPath, row->soundGroupData->Name, ParamsOf(*row->SoundPlayParam), place, userData);
}

// Warns and gives null for an empty or unknown name, so the callers need only test the pointer.
SoundGroup* FindGroup(const SoundModule& sounds, std::string_view name) {
    if (name.empty()) {
        Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    SoundGroup* group = sounds.GetSoundGroup(name);
    if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
    return group;
}

}  // namespace

std::optional<int> PlaySound(SoundModule& sounds, int soundId, Entity* bindingEntity, const Parcel& userData) {
    SoundPlace place;
    if (bindingEntity) place.object = Ref<SceneObject>(&bindingEntity->Object(), bindingEntity);
    return PlayRow(sounds, soundId, place, userData);
}

std::optional<int> PlaySound(SoundModule& sounds, EnumSound sound, Entity* bindingEntity, const Parcel& userData) {
    // None stands for silence, so it is not looked up as row 0.
    if (sound == EnumSound::None) return std::nullopt;
    return PlaySound(sounds, static_cast<int>(sound), bindingEntity, userData);
}

std::optional<int> PlaySound(SoundModule& sounds, int soundId, Vector2 worldPosition) {
    return PlayRow(sounds, soundId, {worldPosition}, {});
}

std::optional<int> PlaySound(SoundModule& sounds, EnumSound sound, Vector2 worldPosition) {
    if (sound == EnumSound::None) return std::nullopt;
    return PlaySound(sounds, static_cast<int>(sound), worldPosition);
}

std::optional<int> PlayMusic(SoundModule& sounds, EnumSound music, const Parcel& userData) {
    // Returns before StopMusic, so None lets the current track play on.
    if (music == EnumSound::None) return std::nullopt;
    return PlayMusic(sounds, static_cast<int>(music), userData);
}

std::optional<int> PlayMusic(SoundModule& sounds, int musicId, const Parcel& userData) {
    // Must come first, since the next line overwrites the only record of the old track. A music id
    // without a row therefore ends the old track and leaves the slot empty.
    StopMusic(sounds);
    return Service<CurrentMusic>().serialId = PlaySound(sounds, musicId, nullptr, userData);
}

void StopMusic(SoundModule& sounds) {
    // Takes the id and empties the slot in one step, so a second call does nothing.
    if (const auto serialId = std::exchange(Service<CurrentMusic>().serialId, std::nullopt))
        sounds.StopSound(*serialId);
}

void SetVolume(SoundModule& sounds, std::string_view soundGroupName, float volume) {
    SoundGroup* group = FindGroup(sounds, soundGroupName);
    // Without a group nothing is saved, so a mistyped name leaves no stray setting behind.
    if (!group) return;
    group->SetVolume(volume);
    GameEntry::Setting().SetFloat(VolumeSettingOf(soundGroupName), volume);
    GameEntry::Setting().Save();
}

float GetVolume(const SoundModule& sounds, std::string_view soundGroupName) {
    const SoundGroup* group = FindGroup(sounds, soundGroupName);
    return group ? group->Volume() : 0;
}

void Mute(SoundModule& sounds, std::string_view soundGroupName, bool mute) {
    SoundGroup* group = FindGroup(sounds, soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    GameEntry::Setting().SetBool(Format("Setting.{0}Muted", soundGroupName), mute);
    GameEntry::Setting().Save();
}

bool IsMuted(const SoundModule& sounds, std::string_view soundGroupName) {
    const SoundGroup* group = FindGroup(sounds, soundGroupName);
    // An unknown group counts as muted, in keeping with the volume of 0 that GetVolume gives for
    // it.
    return !group || group->Mute();
}

// A group named Music gives Setting.MusicVolume. SetVolume saves under this key, so a change to
// the format loses the volumes that players have stored.
std::string VolumeSettingOf(std::string_view soundGroupName) { return Format("Setting.{0}Volume", soundGroupName); }

}  // namespace SoundExtension
}  // namespace Orvane
