/*
 * Declares the functions that map a short name to a path, one for each kind of asset; they only
 * build strings and load nothing.
 */
#pragma once

#include <string>
#include <string_view>

// The one place where an asset's short name, such as "BattleBg/bg_1", becomes its full path.
namespace Orvane::AssetUtility {

// fromBytes picks the extension, so it must match the form in which the file was stored.
std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
// In the current language's folder.
std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
// AssetCache takes functions of exactly this shape as a template argument. An extra parameter,
// even one with a default, would change the type and stop those caches from compiling.
std::string GetFontAsset(std::string_view assetName);
std::string GetFontMaterialAsset(std::string_view assetName);
std::string GetSceneAsset(std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
std::string GetEntityAsset(std::string_view assetName);
std::string GetUIFormAsset(std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);
std::string GetUIAtlasAsset(std::string_view assetName);
std::string GetSkeletonDataDirectory(std::string_view directoryName);
std::string GetSkeletonDataAsset(std::string_view assetName);
std::string GetUIMaterialAsset(std::string_view assetName);
std::string GetPrefabDirectory(std::string_view directoryName);
std::string GetPrefabAsset(std::string_view assetName);

}  // namespace Orvane::AssetUtility
