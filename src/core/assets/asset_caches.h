#pragma once

#include <functional>
#include <string_view>

#include "platform/base/ref.h"

// What the game loads by short name and keeps for the whole run. A load ends in a later frame, and then calls back if
// its owner is still alive; until then a lookup gives null and the cache is not ready. Loading one name twice throws,
// skeletons aside, and what was unloaded cannot be loaded again.
namespace Orvane {

class Font;
class Template;
struct Material;
struct SkeletonData;
struct Sprite;

using OnAssetLoaded = std::function<void()>;

namespace SpriteLoadManage {
void LoadDefaultAtlas();
void LoadAtlas(std::string_view atlasName, Owner owner = {}, OnAssetLoaded onLoaded = {});
bool IsPreloadReady();
const Orvane::Sprite* Sprite(std::string_view atlasName, std::string_view spriteName);
void UnLoadAtlas(std::string_view atlasName);
}  // namespace SpriteLoadManage

namespace MaterialLoadManage {
void LoadDefaultMaterial();
void LoadMaterial(std::string_view materialName, Owner owner = {}, OnAssetLoaded onLoaded = {});
bool IsPreloadReady();
const Orvane::Material* Material(std::string_view materialName);
void UnLoadMaterial(std::string_view materialName);
}  // namespace MaterialLoadManage

namespace PrefabLoadManage {
void LoadDefaultPrefab();
// The cooked assets cannot be listed, so this loads the battle's templates whatever the directory.
void LoadAllPrefabInDirectory(std::string_view directoryName);
void LoadPrefab(std::string_view prefabName, Owner owner = {}, OnAssetLoaded onLoaded = {});
bool IsPreloadReady();
const Template* Prefab(std::string_view prefabName);
// Unloads a template.
void UnLoadMaterial(std::string_view prefabName);
}  // namespace PrefabLoadManage

namespace SkeletonLoadManage {
using OnLoaded = std::function<void(const SkeletonData&)>;

// Skeletons load at first use, so these two have nothing to do.
inline void LoadDefaultSKData() {}
inline void LoadAllSKDataInDirectory(std::string_view /*directoryName*/) {}
// The data now, or else null and the callback later; never both.
const SkeletonData* Skeleton(std::string_view skeletonAssetName, Owner owner, OnLoaded onLoaded);
// A request for what is loading only adds its callback; one for what has arrived is answered at once.
void LoadSKDataAssets(std::string_view skeletonAssetName, Owner owner = {}, OnLoaded onLoaded = {});
bool IsPreloadReady();
void UnLoadSKDataAssets(std::string_view skeletonAssetName);
}  // namespace SkeletonLoadManage

namespace FontLoadManage {
void LoadDefaultFontAndMaterial();
void LoadFont(std::string_view fontName, Owner owner = {}, OnAssetLoaded onLoaded = {});
void LoadMaterial(std::string_view materialName, Owner owner = {}, OnAssetLoaded onLoaded = {});
bool IsPreloadReady();
const Font* GetFont(std::string_view fontName);
const Material* GetFontMaterial(std::string_view materialName);
}  // namespace FontLoadManage

}  // namespace Orvane
