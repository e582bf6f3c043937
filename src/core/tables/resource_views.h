#pragma once

#include <string>

#include "core/tables/resource_rows.h"

// The resource tables' rows, joined to their asset paths and groups. A view lasts until its manager unloads, and the
// members of a group share that group's view.
namespace Orvane {

struct PoolSettings;

// These have nothing to join, so the row is the view.
using PoolParamData = DRPoolParam;
using SoundGroupData = DRSoundGroup;
using SoundPlayParamData = DRSoundPlayParam;
using UIGroupData = DRUIGroup;

struct SceneData {
    int Id;
    std::string AssetPath;
    std::string Procedure;
};

struct SoundData {
    int id;
    std::string AssetPath;
    const SoundGroupData* soundGroupData;
    const SoundPlayParamData* SoundPlayParam;
};

struct UIData {
    int Id;
    const UIGroupData* uiGroupData;
    std::string AssetPath;
    bool AllowMultiInstance;
    bool PauseCoveredUIForm;
};

struct PooledGroupData {
    int Id;
    std::string Name;
    const PoolParamData* poolParamData;  // null when the row names none, which the cook does not let pass

    PoolSettings Settings() const;
};
using EntityGroupData = PooledGroupData;
using ItemGroupData = PooledGroupData;

// Not to be taken for EntityData, the payload of a show.
struct EntityRowData {
    int Id;
    std::string Name;
    std::string AssetPath;
    const EntityGroupData* entityGroupData;
};

struct ItemData {
    int Id;
    std::string Name;
    std::string AssetPath;
    const ItemGroupData* itemGroupData;
};

}  // namespace Orvane
