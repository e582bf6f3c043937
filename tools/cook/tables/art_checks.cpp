/*
 * Checks that the art named by table rows exists among the cooked assets and has the parts the
 * game looks up by name. CheckTableArt walks the tables and hands each row to a check for sprites,
 * skeletons, plain assets or words. A failed requirement throws a ContentError, so the first fault
 * ends the run, and later lines may rely on what earlier ones required.
 */
#include <algorithm>

#include "cook/tables/content_checks.h"
#include "core/assets/asset_utility.h"
#include "core/tables/resource_rows.h"
#include "data/tables/battle_rows.h"
#include "data/tables/cell_values.h"
#include "data/tables/hero_rows.h"
#include "data/tables/progress_views.h"
#include "data/tables/unit_rows.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/sprite.h"
#include "platform/outside/word_table.h"
#include "platform/skeleton/skeleton_data.h"

namespace Orvane::Cook {
namespace {

void CheckSprite(const TableSet& tables, const DataRow& row, std::string_view atlas, std::string_view name) {
    // The file is looked for first, so that a missing atlas is reported through the row and is
    // never opened.
    const bool exists = Assets::Exists(SpriteAtlas::PathOf(atlas)) && SpriteAtlas::Named(atlas).Find(name);
    tables.Require(row, exists, Format("atlas {0} has no sprite '{1}'", atlas, name));
}

template <class Row>
void CheckSprites(const TableSet& tables, std::string Row::*cell, std::string_view atlas) {
    // The pointer to a member picks the column and also gives the row type, so one loop serves any
    // table with a text column.
    for (const Row* row : tables.Rows<Row>()) CheckSprite(tables, *row, atlas, row->*cell);
}

void CheckAsset(const TableSet& tables, const DataRow& row, const std::string& path) {
    tables.Require(row, Assets::Exists(path), "there is no " + path);
}

// What the battle and the menus ask of every hero and soldier. One that shoots launches from the slot "bullet", and then
// from "bullet2" and on where it has them.
void CheckCharacter(const TableSet& tables, const DataRow& row, std::string_view name, bool shoots) {
    constexpr int kSkins = 13;  // one for each army, and the menus'
    // This must come before the skeleton is opened by name on the next line.
    CheckAsset(tables, row, AssetUtility::GetSkeletonDataAsset(name));
    const SkeletonData& skeleton = SkeletonData::Named(name);
    const auto require = [&](bool holds, std::string_view what) {
        tables.Require(row, holds, Format("skeleton {0} has no {1}", name, what));
    };
    // The loop also guards the lookup below it, which uses the result of FindAnimation("attack")
    // without testing it.
    for (const std::string_view animation : {"idle", "move", "attack"})
        require(skeleton.FindAnimation(animation), Format("animation '{0}'", animation));
    const std::vector<SkeletonEvent>& events = skeleton.FindAnimation("attack")->events;
    require(
        std::any_of(events.begin(), events.end(), [](const SkeletonEvent& event) { return event.name == "attack"; }),
        "event 'attack' in its attack");
    // Only the first slot is required; "bullet2" and later ones are optional.
    if (shoots) require(skeleton.FindSlot("bullet") != SkeletonSlot::kNone, "slot 'bullet' to shoot from");
    // Skins are named by number with three digits, from "001" to "013".
    for (int skin = 1; skin <= kSkins; ++skin)
        require(skeleton.FindSkin(Format("{0:03}", skin)), Format("skin '{0:03}'", skin));
}

// The profiles name their texts by word id.
void CheckWords(const TableSet& tables) {
    // The table is parsed from the cooked file itself, so this check sees the words as they were
    // written there.
    const std::string path = std::string(Assets::kRoot).append(WordTable::kAsset);
    const OrderedMap<int, WordTable::Word> words = WordTable::Parse(Assets::ReadBytes(path), path);
    const auto check = [&](const DataRow& row, const std::string& cell) {
        // The cell holds the id as text, so it must be read as a number before the lookup.
        tables.Require(row, words.Contains(Cell::Int(cell)), Format("there is no word {0}", cell));
    };
    for (const DRUnit* row : tables.Rows<DRUnit>()) {
        check(*row, row->Name);
        check(*row, row->Description);
    }
    for (const DREnemy* row : tables.Rows<DREnemy>()) check(*row, row->Name);
}

}  // namespace

void CheckTableArt(const TableSet& tables) {
    CheckSprites(tables, &DRHero::AvatarIcon, "Avatar");
    CheckSprites(tables, &DRPortrait::Icon, "Avatar");
    CheckSprites(tables, &DRHero::HeroIcon, "PublicIcon");
    CheckSprites(tables, &DRSkill::SkillIcon, "PublicIcon");
    CheckSprites(tables, &DRDivision::Icon, "PublicIcon");
    // A buff's icon is needed in both atlases, so each one is checked and a sprite in only one of
    // them fails.
    CheckSprites(tables, &DRBattleBuff::BuffIcon, "SceneBuffIcon");
    CheckSprites(tables, &DRBattleBuff::BuffIcon, "PublicIcon");
    CheckSprites(tables, &DRMap::BornSprite, "BattleBg");
    // Rewards of a type that is not counted skip the check, so their Icon may name a sprite that
    // is not in this atlas.
    for (const DRRewardItem* row : tables.Rows<DRRewardItem>())
        if (RewardType::IsCounted(row->Type)) CheckSprite(tables, *row, "1_MainForm", row->Icon);

    // A BallisticEntityId of 0 marks a hero that does not shoot, whose skeleton then needs no
    // bullet slot. Troops follow the same rule.
    for (const DRHero* row : tables.Rows<DRHero>())
        CheckCharacter(tables, *row, row->HeroSkeleton, row->BallisticEntityId != 0);
    for (const DRTroop* row : tables.Rows<DRTroop>())
        CheckCharacter(tables, *row, row->TroopSkeleton, row->BallisticEntityId != 0);
    for (const DRMap* row : tables.Rows<DRMap>()) CheckAsset(tables, *row, AssetUtility::GetPrefabAsset(row->Prefab));
    for (const DRAssetsPath* row : tables.Rows<DRAssetsPath>()) CheckAsset(tables, *row, row->AssetPath);
    CheckWords(tables);
    CheckBattleEntities(tables);
}

}  // namespace Orvane::Cook
