#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {
class SceneObject;
}

// What a script can see of the scene: the objects that are shown, which is to say active.
namespace Orvane::Drive {

// A path is names parted by "/", each that of a shown object at any depth below the last, the nearest first; "#N" is
// the N-th shown child, from 0. Null when nothing fits.
SceneObject* FindShown(std::string_view path);
// With the names of all its ancestors.
std::string FullName(const SceneObject& object);
// The text of its label, or of the first shown one below it, less its tags.
std::optional<std::string> TextWithin(const SceneObject& object);
// A line for it and for each shown object below, with their screen rectangles and texts.
std::string DescribeTree(const SceneObject& object);
// What it and the shown objects below it say: their texts, and the animations that their skeletons play.
std::string DescribeContents(const SceneObject& object);

}  // namespace Orvane::Drive
