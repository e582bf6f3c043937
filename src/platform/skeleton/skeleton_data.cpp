/*
 * Finds skeletons by name, and slots, animations and skins within them. Named and the template's
 * Parse both go through PathOf, so Parse checks for the same path that is then loaded. Searches
 * are linear and the first match wins; what they return points into the skeleton's own vectors,
 * and stays valid while those are unchanged.
 */
#include "platform/skeleton/skeleton_data.h"

#include "platform/base/format.h"
#include "platform/engine/assets.h"

namespace Orvane {

namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::string SkeletonData::PathOf(std::string_view name) {
    return Format("{0}Res/Skeleton/{1}.asset", Assets::kRoot, name);
}

const SkeletonData& SkeletonData::Named(std::string_view name) { return Assets::Load<SkeletonData>(PathOf(name)); }

std::unique_ptr<SkeletonData> SkeletonData::Load(const std::string& path) { return From(Assets::ReadNode(path)); }

int SkeletonData::FindSlot(std::string_view slot) const {
    const SkeletonSlot* found = FindNamed(slots, slot);
    // The distance from the first element is the index, since a vector's elements lie side by
    // side.
    return found ? static_cast<int>(found - slots.data()) : SkeletonSlot::kNone;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
    return FindNamed(animations, animation);
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view skin) const { return FindNamed(skins, skin); }

void Parse(const DataNode& node, const SkeletonData*& data) {
    if (!Assets::Exists(SkeletonData::PathOf(node.Text()))) node.Fail(Format("there is no skeleton '{0}'", node.text));
    data = &SkeletonData::Named(node.text);
}

}  // namespace Orvane
