/*
 * Checks the tables that tie ids to assets: paths, the links from resources to their groups and
 * parameters, group names, and the rows that the code's enums count on. CheckResourceTables runs
 * small templates, one per rule, over the row types each rule applies to. Errors about a row name
 * that row, while a row that is absent is reported against its table.
 */
#include <algorithm>

#include "cook/tables/cook_tables.h"
#include "cook/tables/table_set.h"
#include "core/sound/enum_sound.h"
#include "core/tables/resource_ids.h"
#include "core/tables/resource_rows.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"

namespace Orvane::Cook {
namespace {

constexpr int kGameSceneId = 2;

template <class Row>
void CheckAssets(const TableSet& tables) {
    for (const Row* row : tables.Rows<Row>()) tables.Follow<DRAssetsPath>(*row, row->AssetId);
}

// The link is passed as a pointer to an int member, from which Row is deduced; only the target
// table has to be spelled out.
template <class Target, class Row>
void CheckLinks(const TableSet& tables, int Row::*link) {
    for (const Row* row : tables.Rows<Row>()) tables.Follow<Target>(*row, row->*link);
}

// The modules know their groups by name.
template <class Group>
void CheckGroupNames(const TableSet& tables) {
    const std::vector<const Group*> groups = tables.Rows<Group>();
    for (const Group* group : groups) {
        const auto isNamesake = [group](const Group* other) { return other->Name == group->Name; };
        tables.Require(*group, !group->Name.empty(), "a group needs a name");
        // The search returns the first group with this name, which is the group itself unless an
        // earlier one has it. With names A, B, A the third search stops at the first row and
        // fails. It cannot run off the end, since each group matches itself.
        tables.Require(*group, *std::find_if(groups.begin(), groups.end(), isNamesake) == group,
                       "an earlier group has this name");
    }
}

// Walks the enum rather than the table, so it finds enumerators without a row; rows without an
// enumerator pass. Values in withoutRow may lack a row but are not forbidden one.
template <class Row, class Enum>
void CheckNamedRows(const TableSet& tables, std::initializer_list<Enum> withoutRow = {}) {
    for (const Enum id : EnumValues<Enum>())
        if (!tables.Find<Row>(static_cast<int>(id)) && !std::count(withoutRow.begin(), withoutRow.end(), id))
            tables.Fail(Row::kTable, Format("{0} needs row {1}", EnumName(id), static_cast<int>(id)));
}

}  // namespace

void CheckResourceTables(const TableSet& tables) {
    // The prefix alone would accept a path that starts at the root and climbs out again through
    // "..", hence the second condition.
    for (const DRAssetsPath* row : tables.Rows<DRAssetsPath>())
        tables.Require(*row, row->AssetPath.starts_with(Assets::kRoot) && StaysInsideFolder(row->AssetPath),
                       Format("the path must lie below {0}", Assets::kRoot));

    CheckAssets<DREntity>(tables);
    CheckAssets<DRItem>(tables);
    CheckAssets<DRScene>(tables);
    CheckAssets<DRSound>(tables);
    CheckAssets<DRUIForm>(tables);

    CheckLinks<DREntityGroup>(tables, &DREntity::EntityGroupId);
    CheckLinks<DRItemGroup>(tables, &DRItem::ItemGroupId);
    CheckLinks<DRPoolParam>(tables, &DREntityGroup::PoolParamId);
    CheckLinks<DRPoolParam>(tables, &DRItemGroup::PoolParamId);
    CheckLinks<DRSoundGroup>(tables, &DRSound::SoundGroupId);
    CheckLinks<DRSoundPlayParam>(tables, &DRSound::SoundPlayParamId);
    CheckLinks<DRUIGroup>(tables, &DRUIForm::UIGroupId);

    CheckGroupNames<DREntityGroup>(tables);
    CheckGroupNames<DRItemGroup>(tables);
    CheckGroupNames<DRSoundGroup>(tables);
    CheckGroupNames<DRUIGroup>(tables);

    CheckNamedRows<DREntity, EnumEntity>(tables);
    // None stands for the absence of a sound, so no row is asked for it.
    CheckNamedRows<DRSound, EnumSound>(tables, {EnumSound::None});
    // The enum type is deduced from the listed forms, which are the ones allowed to have no row.
    CheckNamedRows<DRUIForm>(tables, {EnumUIForm::UIAgreementForm, EnumUIForm::UIDungeonsForm, EnumUIForm::UIShopForm});
    if (!tables.Find<DRScene>(kGameSceneId))
        tables.Fail(DRScene::kTable, Format("the game's scene needs row {0}", kGameSceneId));
}

}  // namespace Orvane::Cook
