/*
 * Turns script paths into scene objects and scene objects into text. Lookup, names, texts and
 * descriptions are recursive walks over the live scene with nothing cached, so a result holds just
 * for the scene as it stands at the call. The walks down skip a child that is not active, and with
 * it all that lies below; the object handed to them is taken as it is, active or not.
 */
#include "drive/object_path.h"

#include <span>

#include "platform/base/format.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/text/text_block.h"
#include "platform/widgets/skeleton_graphic.h"

namespace Orvane::Drive {
namespace {

void AppendShownChildren(const SceneObject& object, std::vector<SceneObject*>& shown) {
    for (const auto& child : object.Children())
        if (child->IsActive()) shown.push_back(child.get());
}

// Searches breadth first, so a near match is tried before a deeper one. When the rest of the path
// fails below a match, the search goes on: for "A/B", an A without a B is passed over for the next
// A.
SceneObject* FindBelow(SceneObject& object, std::span<const std::string_view> names) {
    if (names.empty()) return &object;
    std::vector<SceneObject*> candidates;
    AppendShownChildren(object, candidates);
    if (names[0].starts_with('#')) {
        const std::optional<unsigned> index = ParseNumber<unsigned>(names[0].substr(1));
        return index && *index < candidates.size() ? FindBelow(*candidates[*index], names.subspan(1)) : nullptr;
    }
    // The list grows while it is walked, which is why the loop goes by index: an iterator would
    // not survive the growth.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        SceneObject& candidate = *candidates[i];
        if (SceneObject* found = candidate.Name() == names[0] ? FindBelow(candidate, names.subspan(1)) : nullptr)
            return found;
        AppendShownChildren(candidate, candidates);
    }
    return nullptr;
}

void Describe(const SceneObject& object, int depth, std::string& lines) {
    lines += std::string(2 * depth, ' ') + object.Name();
    if (object.Rectangle()) {
        const Rect box = object.Rectangle()->WorldBounds();
        lines += Format(" [{0},{1} {2}x{3}]", std::lround(box.x), std::lround(box.y), std::lround(box.width),
                        std::lround(box.height));
    }
    // A line break in the text is written as \n, to keep one object to one line.
    if (const TextBlock* text = object.Get<TextBlock>())
        lines += Format(" \"{0}\"", ReplaceAll(text->PlainText(), "\n", "\\n"));
    lines += '\n';
    for (const auto& child : object.Children())
        if (child->IsActive()) Describe(*child, depth + 1, lines);
}

}  // namespace

SceneObject* FindShown(std::string_view path) { return FindBelow(Scene::Root(), Split(path, '/')); }

std::string FullName(const SceneObject& object) {
    return object.Parent() ? FullName(*object.Parent()) + "/" + object.Name() : object.Name();
}

std::optional<std::string> TextWithin(const SceneObject& object) {
    // An empty label counts as found too, and ends the search.
    if (const TextBlock* text = object.Get<TextBlock>()) return text->PlainText();
    for (const auto& child : object.Children())
        if (std::optional<std::string> text = child->IsActive() ? TextWithin(*child) : std::nullopt) return text;
    return std::nullopt;
}

std::string DescribeTree(const SceneObject& object) {
    std::string lines;
    Describe(object, 0, lines);
    return lines;
}

std::string DescribeContents(const SceneObject& object) {
    std::string contents;
    if (const TextBlock* text = object.Get<TextBlock>()) contents += Format("[{0}]", text->PlainText());
    SkeletonGraphic* skeleton = object.Get<SkeletonGraphic>();
    if (const TrackEntry* track = skeleton ? skeleton->State().Current() : nullptr)
        contents += Format("[{0}]", track->Name());
    for (const auto& child : object.Children())
        if (child->IsActive()) contents += DescribeContents(*child);
    return contents;
}

}  // namespace Orvane::Drive
