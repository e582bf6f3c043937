/*
 * Declares the managers that answer lookups by id for the resource tables. Most answers come from
 * Views members, which BuildViews fills and ForgetViews clears, so callers get pointers that they
 * do not own and must not use after an unload. DataAssetsPath keeps no views and reads its table
 * directly. The template arguments of each manager name the tables that it joins.
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/resource_views.h"
#include "core/tables/table_manager.h"

// The managers of the resource tables. A lookup by id gives null when there is no such view, and a group has a view
// only when some row belongs to it. DataAssetsPath and DataPoolParam must load before those that join their rows.
namespace Orvane {

// The other managers copy paths out of these rows while they build, so a missing asset row makes
// their build throw.
class DataAssetsPath final : public TableManager<DRAssetsPath> {
public:
    // Null before the preload and after the unload.
    const DataTable<DRAssetsPath>* GetAssetsPathDataTable() const;
    // These two throw when there is no such row.
    const DRAssetsPath& GetDRAssetsPathByAssetsId(int assetId) const;
    // The string belongs to the table's row; copy it to keep it beyond the unload.
    const std::string& GetAssetsPathByAssetsId(int assetId) const {
        return GetDRAssetsPathByAssetsId(assetId).AssetPath;
    }
    std::vector<const DRAssetsPath*> GetAllAssetsPathDataRaw() const { return Table<DRAssetsPath>().GetAllDataRows(); }
};

// The group views of DataEntity and DataItem point straight at these views, so they must not be
// used once this manager has dropped them.
class DataPoolParam final : public TableManager<DRPoolParam> {
public:
    const PoolParamData* GetPoolParamData(int id) const { return params_.Find(id); }
    // The caller owns the vector but not the views that its pointers lead to.
    std::vector<const PoolParamData*> GetAllPoolParamData() const { return params_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override { params_.Clear(); }

    Views<PoolParamData> params_;
};

// Scenes have no group, so a view here points to no other view and holds its own strings.
class DataScene final : public TableManager<DRScene> {
public:
    const SceneData* GetSceneData(int id) const { return scenes_.Find(id); }
    std::vector<const SceneData*> GetAllSceneData() const { return scenes_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override { scenes_.Clear(); }

    Views<SceneData> scenes_;
};

// The settings have no table.
class DataSetting final : public DataBase {};

// A sound's view points to one group and one set of play parameters, both held by this same
// manager.
class DataSound final : public TableManager<DRSound, DRSoundGroup, DRSoundPlayParam> {
public:
    const SoundData* GetSoundDataBySoundId(int soundId) const { return sounds_.Find(soundId); }
    // This and the next take the id of a sound, while the two ending in ById take the id of the
    // group or parameter row itself. If sound 7 is in group 2, then GetSoundGroupDataBySoundId(7)
    // and GetSoundGroupDataById(2) give the same view.
    const SoundGroupData* GetSoundGroupDataBySoundId(int soundId) const;
    const SoundPlayParamData* GetSoundPlayParamDataBySoundId(int soundId) const;
    const SoundGroupData* GetSoundGroupDataById(int id) const { return groups_.Find(id); }
    const SoundPlayParamData* GetSoundPlayParamDataById(int id) const { return params_.Find(id); }
    std::vector<const SoundData*> GetAllSoundData() const { return sounds_.All(); }
    std::vector<const SoundGroupData*> GetAllSoundGroupData() const { return groups_.All(); }
    std::vector<const SoundPlayParamData*> GetAllSoundPlayParamData() const { return params_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override;

    // Sounds hold pointers into the next two members, so clearing either of those means clearing
    // this one as well.
    Views<SoundData> sounds_;
    Views<SoundGroupData> groups_;
    Views<SoundPlayParamData> params_;
};

// Form ids are those of EnumUIForm, such as 102 for UIMainForm; group ids are a separate range of
// numbers from another table.
class DataUI final : public TableManager<DRUIForm, DRUIGroup> {
public:
    const UIData* GetUIData(int id) const { return forms_.Find(id); }
    const UIGroupData* GetUIGroupData(int id) const { return groups_.Find(id); }
    std::vector<const UIData*> GetAllUIData() const { return forms_.All(); }
    std::vector<const UIGroupData*> GetAllUIGroupData() const { return groups_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override;

    // Each form's uiGroupData points into groups_.
    Views<UIData> forms_;
    Views<UIGroupData> groups_;
};

// An entity leads to its group, and the group to its pool row, which belongs to DataPoolParam.
class DataEntity final : public TableManager<DREntity, DREntityGroup> {
public:
    const EntityRowData* GetEntityData(int id) const { return entities_.Find(id); }
    // Takes the group's own id; for an entity's group, follow entityGroupData in its view.
    const EntityGroupData* GetEntityGroupData(int id) const { return groups_.Find(id); }
    std::vector<const EntityRowData*> GetAllEntityData() const { return entities_.All(); }
    std::vector<const EntityGroupData*> GetAllEntityGroupData() const { return groups_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override;

    Views<EntityRowData> entities_;
    Views<EntityGroupData> groups_;
};

// Joined in the same way as DataEntity, from the item tables.
class DataItem final : public TableManager<DRItem, DRItemGroup> {
public:
    const ItemData* GetItemData(int id) const { return items_.Find(id); }
    const ItemGroupData* GetItemGroupData(int id) const { return groups_.Find(id); }
    std::vector<const ItemData*> GetAllItemData() const { return items_.All(); }
    std::vector<const ItemGroupData*> GetAllItemGroupData() const { return groups_.All(); }

private:
    void BuildViews() override;
    void ForgetViews() override;

    Views<ItemData> items_;
    // Filled only while items_ is being built, as the items name their groups.
    Views<ItemGroupData> groups_;
};

}  // namespace Orvane
