#pragma once

#include <string>

#include "core/tables/data_row.h"

// The rows of the twelve tables that tie entities, items, scenes, sounds and forms to their assets. A field named
// <Table>Id holds the id of a row of that table; AssetId, of AssetsPath.
namespace Orvane {

struct DRAssetsPath : DataRow {
    std::string AssetPath;
    std::string ResourceGroupIndexs;

    ORVANE_TABLE("AssetsPath", kSkip, AssetPath, ResourceGroupIndexs);
};

struct DREntity : DataRow {
    std::string Name;
    int AssetId = 0;
    int EntityGroupId = 0;

    ORVANE_TABLE("Entity", kSkip, Name, AssetId, EntityGroupId);
};

struct DREntityGroup : DataRow {
    std::string Name;
    int PoolParamId = 0;

    ORVANE_TABLE("EntityGroup", kSkip, Name, PoolParamId);
};

struct DRItem : DataRow {
    std::string Name;
    int AssetId = 0;
    int ItemGroupId = 0;

    ORVANE_TABLE("Item", kSkip, Name, AssetId, ItemGroupId);
};

struct DRItemGroup : DataRow {
    std::string Name;
    int PoolParamId = 0;

    ORVANE_TABLE("ItemGroup", kSkip, Name, PoolParamId);
};

struct DRPoolParam : DataRow {
    std::string GroupName;
    float InstanceAutoReleaseInterval = 0;  // seconds
    int InstanceCapacity = 0;
    float InstanceExpireTime = 0;  // seconds
    int InstancePriority = 0;

    ORVANE_TABLE("PoolParam", kSkip, GroupName, InstanceAutoReleaseInterval, InstanceCapacity, InstanceExpireTime,
                 InstancePriority);
};

struct DRScene : DataRow {
    std::string Name;
    int AssetId = 0;
    std::string Procedure;  // entered once the scene has loaded

    ORVANE_TABLE("Scene", kSkip, Name, AssetId, Procedure);
};

struct DRSound : DataRow {
    std::string Name;
    int AssetId = 0;
    int SoundGroupId = 0;
    int SoundPlayParamId = 0;

    ORVANE_TABLE("Sound", kSkip, Name, AssetId, SoundGroupId, SoundPlayParamId);
};

struct DRSoundGroup : DataRow {
    std::string Name;
    int SoundAgentCount = 0;  // how many sounds it can play at once
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    float Volume = 0;

    ORVANE_TABLE("SoundGroup", kSkip, Name, SoundAgentCount, AvoidBeingReplacedBySamePriority, Mute, Volume);
};

struct DRSoundPlayParam : DataRow {
    float Time = 0;  // where the sound starts, in seconds
    bool Mute = false;
    bool Loop = false;
    int Priority = 0;
    float Volume = 0;
    float FadeInSeconds = 0;
    float Pitch = 0;
    float PanStereo = 0;
    float SpatialBlend = 0;
    float MaxDistance = 0;
    float DopplerLevel = 0;

    ORVANE_TABLE("SoundPlayParam", kSkip, Time, Mute, Loop, Priority, Volume, FadeInSeconds, Pitch, PanStereo,
                 SpatialBlend, MaxDistance, DopplerLevel);
};

struct DRUIForm : DataRow {
    std::string Name;
    int UIGroupId = 0;
    int AssetId = 0;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    ORVANE_TABLE("UIForm", kSkip, Name, UIGroupId, AssetId, AllowMultiInstance, PauseCoveredUIForm);
};

struct DRUIGroup : DataRow {
    std::string Name;
    int Depth = 0;

    ORVANE_TABLE("UIGroup", kSkip, Name, Depth);
};

}  // namespace Orvane
