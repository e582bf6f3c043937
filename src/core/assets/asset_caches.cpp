/*
 * Gives each kind of asset its own cache and wraps it in plain functions to load, poll and look
 * up. An alias pairs an asset type with the function that builds its path, and both are part of
 * the cache's type, so UI materials and font materials stay apart although both hold Material. The
 * normal order is to call the LoadDefault functions, poll each IsPreloadReady until it is true,
 * and then look assets up by the same short names.
 */
#include "core/assets/asset_caches.h"

#include "core/assets/asset_cache.h"
#include "core/assets/asset_utility.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/template.h"
#include "platform/engine/text/font.h"

namespace Orvane {
namespace {

using Atlases = AssetCache<SpriteAtlas, AssetUtility::GetUIAtlasAsset>;
using Materials = AssetCache<Material, AssetUtility::GetUIMaterialAsset>;
using Prefabs = AssetCache<Template, AssetUtility::GetPrefabAsset>;
using Fonts = AssetCache<Font, AssetUtility::GetFontAsset>;
using FontMaterials = AssetCache<Material, AssetUtility::GetFontMaterialAsset>;

// clang-format off
constexpr std::string_view kDefaultAtlases[] = {
    "PublicIcon", "0_Common", "1_BattleForm", "1_MainForm", "2_HeroForm", "3_HeroDetailForm", "4_BattleMatchForm",
    "6_SettlementForm", "7_SettingForm", "8_PlayerInfoForm", "10_PurchaseStaminaForm", "11_GuideForm", "Avatar",
    "SceneBuffIcon", "13_UnlockNewPlayerForm", "BattleBg", "BattleForm", "CardSkillIcon", "Community", "DungeonForm",
    "Episode", "Loading", "MainForm", "Shop", "Texture", "UnitAtk", "UnitSkill", "UpgradeIcon"};
// clang-format on
constexpr std::string_view kDefaultPrefabs[] = {"BattleBg/bg_1",       "BattleBg/bg_2",     "BattleBg/bg_3",
                                                "BattleBg/bg_4",       "BattleBg/bg_guide", "SceneDynamic/buff_icon",
                                                "BattleBg/born_bottom"};
// The spaces and suffixes belong to the names: the first becomes
// "Res/Fonts/MontserratAlternates-Black-11 SDF.asset" below the asset root.
constexpr std::string_view kDefaultFonts[] = {"MontserratAlternates-Black-11 SDF", "CangErYuMoW04-CN-Min SDF"};
// These sit in the same folder as the fonts and differ by their .mat extension.
constexpr std::string_view kDefaultFontMaterials[] = {"MontserratAlternates-Black-11 Atlas Material",
                                                      "MontserratAlternates-Black-11 dark",
                                                      "MontserratAlternates-Black-11 NewOutline",
                                                      "MontserratAlternates-Black-11 dungeonColor",
                                                      "CangErYuMoW04-CN-Min SDF default",
                                                      "CangErYuMoW04-CN-Min SDF dark",
                                                      "CangErYuMoW04-CN-Min SDF dark-2",
                                                      "CangErYuMoW04-CN-Min SDF dungeonColor"};

}  // namespace

namespace SpriteLoadManage {

void LoadDefaultAtlas() {
    // Works once per run, because Load refuses a known name. If "Shop" had been loaded by hand
    // before, the loop would throw there, with the names up to "MainForm" requested and those from
    // "Texture" on not.
    for (std::string_view name : kDefaultAtlases) LoadAtlas(name);
}

void LoadAtlas(std::string_view atlasName, Owner owner, OnAssetLoaded onLoaded) {
    Atlases::Get().Load(atlasName, owner, std::move(onLoaded));
}

// Counts every atlas requested so far, not just the defaults. With the 28 defaults alone it turns
// true when the last of them arrives, and a later LoadAtlas makes it false again until that one is
// in.
bool IsPreloadReady() { return Atlases::Get().IsPreloadReady(); }

// The return type is qualified because inside this namespace the plain name Sprite means this
// function.
const Orvane::Sprite* Sprite(std::string_view atlasName, std::string_view spriteName) {
    const SpriteAtlas* atlas = Atlases::Get().Find(atlasName);
    // A missing atlas gives null here, so a caller cannot tell it from an atlas that is still
    // loading.
    return atlas ? atlas->Find(spriteName) : nullptr;
}

// Lookups in this atlas give null from now on, and sprites obtained earlier should be dropped
// before the call.
void UnLoadAtlas(std::string_view atlasName) { Atlases::Get().Unload(atlasName); }

}  // namespace SpriteLoadManage

namespace MaterialLoadManage {

// Only this one material is loaded up front, so readiness here waits for a single arrival unless
// others are requested too.
void LoadDefaultMaterial() { LoadMaterial("UIGray"); }

void LoadMaterial(std::string_view materialName, Owner owner, OnAssetLoaded onLoaded) {
    Materials::Get().Load(materialName, owner, std::move(onLoaded));
}

bool IsPreloadReady() { return Materials::Get().IsPreloadReady(); }

const Orvane::Material* Material(std::string_view materialName) { return Materials::Get().Find(materialName); }

void UnLoadMaterial(std::string_view materialName) { Materials::Get().Unload(materialName); }

}  // namespace MaterialLoadManage

namespace PrefabLoadManage {

void LoadDefaultPrefab() { LoadAllPrefabInDirectory("BattleBg"); }

void LoadAllPrefabInDirectory(std::string_view /*directoryName*/) {
    // A second call throws at "BattleBg/bg_1" even when it names another directory, since the same
    // list is loaded each time.
    for (std::string_view name : kDefaultPrefabs) LoadPrefab(name);
}

void LoadPrefab(std::string_view prefabName, Owner owner, OnAssetLoaded onLoaded) {
    Prefabs::Get().Load(prefabName, owner, std::move(onLoaded));
}

bool IsPreloadReady() { return Prefabs::Get().IsPreloadReady(); }

const Template* Prefab(std::string_view prefabName) { return Prefabs::Get().Find(prefabName); }

// Works on the template cache; a UI material of the same name is not touched.
void UnLoadMaterial(std::string_view prefabName) { Prefabs::Get().Unload(prefabName); }

}  // namespace PrefabLoadManage

namespace FontLoadManage {

void LoadDefaultFontAndMaterial() {
    // Two fonts and eight materials are requested, each kind counted by its own cache.
    for (std::string_view name : kDefaultFonts) LoadFont(name);
    for (std::string_view name : kDefaultFontMaterials) LoadMaterial(name);
}

void LoadFont(std::string_view fontName, Owner owner, OnAssetLoaded onLoaded) {
    Fonts::Get().Load(fontName, owner, std::move(onLoaded));
}

void LoadMaterial(std::string_view materialName, Owner owner, OnAssetLoaded onLoaded) {
    // The cache decides the folder: "UIGray" would be sought here as "Res/Fonts/UIGray.mat", but
    // by MaterialLoadManage as "Res/Materials/UI/UIGray.mat".
    FontMaterials::Get().Load(materialName, owner, std::move(onLoaded));
}

// Both counts must be zero, because a font that has arrived says nothing about its materials.
bool IsPreloadReady() { return Fonts::Get().IsPreloadReady() && FontMaterials::Get().IsPreloadReady(); }

// This namespace offers no unload, so a font that has arrived stays available through this lookup.
const Font* GetFont(std::string_view fontName) { return Fonts::Get().Find(fontName); }

const Material* GetFontMaterial(std::string_view materialName) { return FontMaterials::Get().Find(materialName); }

}  // namespace FontLoadManage

}  // namespace Orvane
