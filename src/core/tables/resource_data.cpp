/*
 * Builds the views of the resource managers by joining rows to their asset paths and groups, and
 * drops them again. Paths come from DataAssetsPath through PathOf, and group views are made by
 * Shared when the first member row names them. Member views keep plain pointers to group views, so
 * a manager with groups clears both together and starts each build from empty.
 */
#include "core/tables/resource_data.h"

#include "core/modules/data/data_component.h"

namespace Orvane {
namespace {

// Registration happens in the initializer, before anything reads the constant.
[[maybe_unused]] const bool kRegistered =
    RegisterData<DataAssetsPath, DataPoolParam, DataScene, DataSetting, DataSound, DataUI, DataEntity, DataItem>();

// The reference leads into the table's row; each view that takes the path stores a string of its
// own.
const std::string& PathOf(int assetId) { return GetData<DataAssetsPath>().GetAssetsPathByAssetsId(assetId); }

// The view that all who name this row share, built for the first of them.
template <class View, class Row>
const View* Shared(Views<View>& views, const DataTable<Row>& table, int id) {
    // Two sounds of group 3 get the same pointer here. Members keep it, so adding further views
    // must not move the earlier ones.
    if (const View* view = views.Find(id)) return view;
    const Row* row = table.GetDataRow(id);
    if (!row) throw FrameworkException("Can not find {0} id :{1}", Row::kTable, id);
    // A pooled group also needs its pool row. An unknown PoolParamId leaves that pointer null,
    // whereas an unknown group id has already thrown above.
    if constexpr (std::is_same_v<View, PooledGroupData>)
        return &views.Add(id, {id, row->Name, GetData<DataPoolParam>().GetPoolParamData(row->PoolParamId)});
    else
        return &views.Add(id, *row);
}

}  // namespace

const DataTable<DRAssetsPath>* DataAssetsPath::GetAssetsPathDataTable() const {
    return GameEntry::DataTable().GetDataTable<DRAssetsPath>();
}

const DRAssetsPath& DataAssetsPath::GetDRAssetsPathByAssetsId(int assetId) const {
    const DRAssetsPath* row = Table<DRAssetsPath>().GetDataRow(assetId);
    if (!row) throw FrameworkException("Can not find assetId {0} from data table AssetsPath", assetId);
    return *row;
}

void DataPoolParam::BuildViews() { params_.BuildFrom(Table<DRPoolParam>()); }

void DataScene::BuildViews() {
    // The scene's Name stays behind in the table; the view carries only the id, path and
    // procedure.
    scenes_.BuildFrom(Table<DRScene>(), [](const DRScene& row) {
        return SceneData{row.Id, PathOf(row.AssetId), row.Procedure};
    });
}

const SoundGroupData* DataSound::GetSoundGroupDataBySoundId(int soundId) const {
    // An unknown sound gives null here too, rather than an exception.
    const SoundData* sound = GetSoundDataBySoundId(soundId);
    return sound ? sound->soundGroupData : nullptr;
}

const SoundPlayParamData* DataSound::GetSoundPlayParamDataBySoundId(int soundId) const {
    const SoundData* sound = GetSoundDataBySoundId(soundId);
    return sound ? sound->SoundPlayParam : nullptr;
}

void DataSound::BuildViews() {
    // Shared returns whatever view it finds under an id, so views of an earlier build would
    // otherwise be used again.
    ForgetViews();
    sounds_.BuildFrom(Table<DRSound>(), [this](const DRSound& row) {
        const SoundGroupData* group = Shared(groups_, Table<DRSoundGroup>(), row.SoundGroupId);
        const SoundPlayParamData* params = Shared(params_, Table<DRSoundPlayParam>(), row.SoundPlayParamId);
        return SoundData{row.Id, PathOf(row.AssetId), group, params};
    });
}

void DataSound::ForgetViews() {
    // The sounds go first, since they point into the other two.
    sounds_.Clear();
    groups_.Clear();
    params_.Clear();
}

void DataUI::BuildViews() {
    ForgetViews();
    forms_.BuildFrom(Table<DRUIForm>(), [this](const DRUIForm& row) {
        // `row` names its group by id only; Shared turns that into the pointer that the forms of
        // one group have in common.
        const UIGroupData* group = Shared(groups_, Table<DRUIGroup>(), row.UIGroupId);
        return UIData{row.Id, group, PathOf(row.AssetId), row.AllowMultiInstance, row.PauseCoveredUIForm};
    });
}

void DataUI::ForgetViews() {
    forms_.Clear();
    groups_.Clear();
}

void DataEntity::BuildViews() {
    ForgetViews();
    entities_.BuildFrom(Table<DREntity>(), [this](const DREntity& row) {
        // This also looks up the group's pool row, so DataPoolParam must have built its views by
        // now.
        const EntityGroupData* group = Shared(groups_, Table<DREntityGroup>(), row.EntityGroupId);
        const std::string& path = PathOf(row.AssetId);
        return EntityRowData{row.Id, row.Name, path, group};
    });
}

void DataEntity::ForgetViews() {
    entities_.Clear();
    groups_.Clear();
}

void DataItem::BuildViews() {
    ForgetViews();
    items_.BuildFrom(Table<DRItem>(), [this](const DRItem& row) {
        // Entity and item groups are one type but live in separate managers: group 1 here is not
        // group 1 of DataEntity.
        const ItemGroupData* group = Shared(groups_, Table<DRItemGroup>(), row.ItemGroupId);
        const std::string& path = PathOf(row.AssetId);
        return ItemData{row.Id, row.Name, path, group};
    });
}

void DataItem::ForgetViews() {
    items_.Clear();
    groups_.Clear();
}

}  // namespace Orvane
