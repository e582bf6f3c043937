#pragma once

#include <functional>

#include "cook/art/art.h"
#include "platform/base/data_node.h"

// content/skeletons/, as docs/content/skeletons.md describes it.
namespace Orvane::Cook {

// Adds the sheets that lie among the skeletons, once for each skin that paints them.
void AddSkeletonArt(const Kitchen& kitchen, Atlases& atlases);
// Each NAME.yaml into Res/Skeleton/NAME.asset. The atlases must have been cooked.
void CookSkeletons(const Kitchen& kitchen);

// Gives the skeleton that a `use` names, as written.
using SkeletonSource = std::function<DataNode(const DataNode& name)>;
// The skeleton laid over all that it uses.
DataNode ExpandSkeleton(const DataNode& skeleton, const SkeletonSource& source);

}  // namespace Orvane::Cook
