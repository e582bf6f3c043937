/*
 * Turns short asset names into full paths by putting the asset root before a fixed folder pattern
 * for each kind. The name is inserted as given and the result is not checked against what exists,
 * so a misspelt name shows up only when the path is loaded.
 */
#include "core/assets/asset_utility.h"

#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/assets.h"
#include "platform/framework/localization.h"

namespace Orvane::AssetUtility {
namespace {

template <class... Args>
std::string Path(std::string_view pattern, const Args&... args) {
    // The root is joined after formatting, so braces in it would not be read as placeholders. A
    // name may contain subfolders: "BattleBg/bg_1" in the prefab pattern gives
    // "Res/Prefab/BattleBg/bg_1.prefab" below the root.
    return std::string(Assets::kRoot) + Format(pattern, args...);
}

}  // namespace

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    // For the name "Game" this ends in "Configs/Game.bytes" with fromBytes and in
    // "Configs/Game.txt" without.
    return Path("Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return Path("DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes) {
    // The language is read at each call, so a path kept across a change of language still points
    // into the old folder. Unlike configs and tables, the text form here is json.
    const std::string_view language = NameOf(Service<Localization>().language);
    return Path("Localization/{0}/Dictionaries/{1}.{2}", language, assetName, fromBytes ? "bytes" : "json");
}

std::string GetFontAsset(std::string_view assetName) { return Path("Res/Fonts/{0}.asset", assetName); }
std::string GetFontMaterialAsset(std::string_view assetName) { return Path("Res/Fonts/{0}.mat", assetName); }
// The name is used twice, as folder and as file: "Main" gives "Scenes/Main/Main.scene".
std::string GetSceneAsset(std::string_view assetName) { return Path("Scenes/{0}/{0}.scene", assetName); }
std::string GetMusicAsset(std::string_view assetName) { return Path("Music/{0}.mp3", assetName); }
std::string GetSoundAsset(std::string_view assetName) { return Path("Sounds/{0}.wav", assetName); }
std::string GetEntityAsset(std::string_view assetName) { return Path("Entities/{0}.prefab", assetName); }
std::string GetUIFormAsset(std::string_view assetName) { return Path("UI/UIForms/{0}.prefab", assetName); }
std::string GetUISoundAsset(std::string_view assetName) { return Path("UI/UISounds/{0}.wav", assetName); }
std::string GetUIAtlasAsset(std::string_view assetName) { return Path("Res/Atlas/{0}.spriteatlas", assetName); }
// A folder path without a trailing slash, so anything appended must bring its own.
std::string GetSkeletonDataDirectory(std::string_view directoryName) { return Path("Res/Skeleton/{0}", directoryName); }
std::string GetSkeletonDataAsset(std::string_view assetName) { return Path("Res/Skeleton/{0}.asset", assetName); }
std::string GetUIMaterialAsset(std::string_view assetName) { return Path("Res/Materials/UI/{0}.mat", assetName); }
std::string GetPrefabDirectory(std::string_view directoryName) { return Path("Res/Prefab/{0}", directoryName); }
std::string GetPrefabAsset(std::string_view assetName) { return Path("Res/Prefab/{0}.prefab", assetName); }

}  // namespace Orvane::AssetUtility
