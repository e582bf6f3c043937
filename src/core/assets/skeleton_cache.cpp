/*
 * Loads skeleton data on demand through the shared cache. It uses Share where the other kinds use
 * Load, so many users can ask for one name without an exception.
 */
#include "core/assets/asset_cache.h"
#include "core/assets/asset_caches.h"
#include "core/assets/asset_utility.h"
#include "platform/skeleton/skeleton_data.h"

namespace Orvane::SkeletonLoadManage {

using Skeletons = AssetCache<SkeletonData, AssetUtility::GetSkeletonDataAsset>;

const SkeletonData* Skeleton(std::string_view skeletonAssetName, Owner owner, OnLoaded onLoaded) {
    const SkeletonData* data = Skeletons::Get().Find(skeletonAssetName);
    if (!data) LoadSKDataAssets(skeletonAssetName, owner, std::move(onLoaded));
    // Returns what was found before the request, so a null answer goes with a queued callback.
    // When the data was there, onLoaded is dropped uncalled.
    return data;
}

void LoadSKDataAssets(std::string_view skeletonAssetName, Owner owner, OnLoaded onLoaded) {
    Skeletons::Get().Share(skeletonAssetName, owner, std::move(onLoaded));
}

bool IsPreloadReady() { return Skeletons::Get().IsPreloadReady(); }

void UnLoadSKDataAssets(std::string_view skeletonAssetName) { Skeletons::Get().Unload(skeletonAssetName); }

}  // namespace Orvane::SkeletonLoadManage
