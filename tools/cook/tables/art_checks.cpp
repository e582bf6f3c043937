#include "cook/tables/content_checks.h"
#include "core/assets/asset_utility.h"
#include "data/tables/battle_rows.h"
#include "data/tables/hero_rows.h"
#include "data/tables/progress_views.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/sprite.h"

namespace Orvane::Cook {
namespace {

void CheckSprite(const TableSet& tables, const DataRow& row, std::string_view atlas, std::string_view name) {
    const bool exists = Assets::Exists(SpriteAtlas::PathOf(atlas)) && SpriteAtlas::Named(atlas).Find(name);
    tables.Require(row, exists, Format("atlas {0} has no sprite '{1}'", atlas, name));
}

template <class Row>
void CheckSprites(const TableSet& tables, std::string Row::*cell, std::string_view atlas) {
    for (const Row* row : tables.Rows<Row>()) CheckSprite(tables, *row, atlas, row->*cell);
}

template <class Row>
void CheckAssets(const TableSet& tables, std::string Row::*cell, std::string (*pathOf)(std::string_view)) {
    for (const Row* row : tables.Rows<Row>())
        tables.Require(*row, Assets::Exists(pathOf(row->*cell)), "there is no " + pathOf(row->*cell));
}

}  // namespace

void CheckTableArt(const TableSet& tables) {
    CheckSprites(tables, &DRHero::AvatarIcon, "Avatar");
    CheckSprites(tables, &DRPortrait::Icon, "Avatar");
    CheckSprites(tables, &DRHero::HeroIcon, "PublicIcon");
    CheckSprites(tables, &DRSkill::SkillIcon, "PublicIcon");
    CheckSprites(tables, &DRDivision::Icon, "PublicIcon");
    CheckSprites(tables, &DRBattleBuff::BuffIcon, "SceneBuffIcon");
    CheckSprites(tables, &DRMap::BornSprite, "BattleBg");
    for (const DRRewardItem* row : tables.Rows<DRRewardItem>())
        if (RewardType::IsCounted(row->Type)) CheckSprite(tables, *row, "1_MainForm", row->Icon);

    CheckAssets(tables, &DRHero::HeroSkeleton, AssetUtility::GetSkeletonDataAsset);
    CheckAssets(tables, &DRTroop::TroopSkeleton, AssetUtility::GetSkeletonDataAsset);
    CheckAssets(tables, &DRMap::Prefab, AssetUtility::GetPrefabAsset);
}

}  // namespace Orvane::Cook
