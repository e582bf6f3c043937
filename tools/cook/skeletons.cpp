/*
 * Cooks the skeletons and the drawings that lie among them, in two passes that each build a Shelf
 * of the same folder. AddSkeletonArt sorts the drawings of the sheets into atlases, split by
 * painted skin; CookSkeletons later writes the expanded skeletons, which refer to those atlases by
 * name. The passes share no data, so AddParts and ResolvePaint must go on forming the names of
 * painted atlases alike.
 */
#include "cook/skeletons.h"

#include "cook/art/xml.h"
#include "cook/kitchen.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/skeleton/skeleton_data.h"

namespace Orvane::Cook {
namespace {

constexpr std::string_view kFolder = "skeletons";
constexpr int kDeepestUse = 16;

// Sources by name: folders only keep them tidy.
using Catalogue = std::map<std::string, std::string>;

std::string FolderOf(const std::string& source) { return source.substr(0, source.rfind('/')); }
// Libraries are not cooked for themselves: a skeleton can be used by others, and a sheet is shared
// with the sheets of its folder.
bool IsLibrary(const std::string& name) { return name.starts_with('_'); }
std::string AtlasOf(const std::string& sheet) { return "Skeleton/" + sheet; }

Catalogue List(const Kitchen& kitchen, std::string_view extension) {
    Catalogue catalogue;
    // The name leaves out every folder, so skeletons/a/Fox.yaml and skeletons/b/Fox.yaml are both
    // "Fox" and the second fails. On a clash emplace keeps the first entry, which the message then
    // names.
    for (const std::string& source : kitchen.Sources(kFolder, extension))
        if (const auto [first, added] = catalogue.emplace(NameBelow(FolderOf(source), source), source); !added)
            throw ContentError(Format("content/{0}:1: content/{1} has the same name", source, first->second));
    return catalogue;
}

void Erase(DataNode& map, std::string_view key) {
    std::erase_if(map.items, [key](const DataNode& item) { return item.key == key; });
}

// Lays `over` on `base`, key by key where both sides are maps; anything else, lists included, is
// replaced whole. {a: {x: 1, y: 2}} under {a: {y: remove, z: 3}} becomes {a: {x: 1, z: 3}}.
void Merge(DataNode& base, const DataNode& over) {
    for (const DataNode& entry : over.Map()) {
        const DataNode* old = base.Find(entry.key);
        if (entry.text == "remove") {
            if (!old) entry.Fail("there is no such thing to remove");
            Erase(base, entry.key);
        } else if (old && old->IsMap() && entry.IsMap()) {
            // Find gave a pointer to const; its distance from the first item leads to the same
            // item in a form that can be changed.
            Merge(base.items[old - base.items.data()], entry);
        } else {
            base.Set(entry.key, entry);
        }
    }
}

// What is used is expanded first and laid down in the order of the list, so a later name wins over
// an earlier one, and the skeleton's own entries win over both.
DataNode Expand(DataNode skeleton, const SkeletonSource& source, int depth) {
    const DataNode* use = skeleton.Find("use");
    if (!use) return skeleton;
    // If A uses B and B uses A, only the depth ends it. The test comes after the search for `use`,
    // so a skeleton one level too deep still passes if it uses nothing.
    if (depth > kDeepestUse) use->Fail("the skeletons use one another without end");
    DataNode merged = skeleton;
    merged.items.clear();
    for (const DataNode& name : use->IsList() ? use->items : std::vector{*use})
        Merge(merged, Expand(source(name), source, depth + 1));
    // Not before the loop: `use` points into this skeleton's items. Left in, it would end up in
    // the result.
    Erase(skeleton, "use");
    Merge(merged, skeleton);
    return merged;
}

// The skeletons and sheets of the content folder.
class Shelf {
public:
    explicit Shelf(const Kitchen& kitchen)
        : skeletons(List(kitchen, ".yaml")), sheets(List(kitchen, ".svg")), kitchen_(kitchen) {}

    DataNode Skeleton(const std::string& name) const {
        return ExpandSkeleton(AsWritten(name), [this](const DataNode& used) {
            // Checked here so that the error points at the `use`; the lookup in AsWritten would
            // throw without a place.
            if (!skeletons.contains(used.Text())) used.Fail(Format("there is no skeleton '{0}'", used.text));
            return AsWritten(used.text);
        });
    }

    std::vector<Drawing> Sheet(const std::string& source) const {
        std::string shared;
        for (const auto& [name, library] : sheets)
            if (IsLibrary(name) && FolderOf(library) == FolderOf(source))
                shared += XmlNode::Parse(kitchen_.Read(library), "content/" + library).ToText();
        return ReadSheet(kitchen_.Read(source), "content/" + source, shared);
    }

    const Catalogue skeletons, sheets;

private:
    DataNode AsWritten(const std::string& name) const {
        DataNode skeleton = kitchen_.ReadYaml(skeletons.at(name));
        // Set before the expansion, so a skeleton with a sheet of its own keeps that atlas even if
        // one that it uses names another.
        if (sheets.contains(name) && !skeleton.Find("atlas")) skeleton.Set("atlas", DataNode::OfText(AtlasOf(name)));
        return skeleton;
    }

    const Kitchen& kitchen_;
};

// Works on a copy, so each skin starts from the unpainted parts. The paints are plain text
// replacements done in turn: a later one also sees what an earlier one put in.
std::vector<Drawing> Painted(std::vector<Drawing> drawings, const DataNode& skin) {
    for (Drawing& drawing : drawings) {
        for (const DataNode& paint : skin.At("paint").Map())
            drawing.svg = ReplaceAll(drawing.svg, paint.key, paint.Text());
        drawing.resolution = skin.Get("resolution", drawing.resolution);
    }
    return drawings;
}

// The parts of a sheet go to its own atlas, or to one for each skin that paints them.
void AddParts(const std::vector<Drawing>& parts, const std::string& atlas, const DataNode& skeleton, Atlases& atlases) {
    const DataNode* skins = skeleton.Find("skins");
    if (!skins || skins->items.empty()) {
        atlases[atlas] = parts;
        return;
    }
    // For the sheet Fox with the skins plain and red, of which red has paint, this fills
    // Skeleton/Fox and Skeleton/Fox/red. Unpainted skins share the first; if all are painted, it
    // is not filled here.
    for (const DataNode& skin : skins->Map()) {
        if (skin.Find("paint"))
            atlases[atlas + "/" + skin.key] = Painted(parts, skin);
        else
            atlases[atlas] = parts;
    }
}

// To the game, a painted skin is one with an atlas of its own.
void ResolvePaint(DataNode& skeleton) {
    for (DataNode& skins : skeleton.items) {
        if (skins.key != "skins") continue;
        for (DataNode& skin : skins.items) {
            if (!skin.Find("paint")) continue;
            // With the default atlas this is the name that AddParts gave the painted parts. The
            // paint is in the pictures by then, so its entries are dropped.
            skin.Set("atlas", DataNode::OfText(skeleton.At("atlas").Text() + "/" + skin.key));
            Erase(skin, "paint");
            Erase(skin, "resolution");
        }
    }
}

}  // namespace

DataNode ExpandSkeleton(const DataNode& skeleton, const SkeletonSource& source) { return Expand(skeleton, source, 0); }

void AddSkeletonArt(const Kitchen& kitchen, Atlases& atlases) {
    const Shelf shelf(kitchen);
    for (const auto& [name, source] : shelf.sheets) {
        if (IsLibrary(name)) continue;
        std::vector<Drawing> parts;
        for (Drawing& drawing : shelf.Sheet(source)) {
            const std::size_t slash = drawing.name.rfind('/');
            // A drawing "Shared/Eyes/blink" goes to the atlas Shared/Eyes as "blink", unpainted.
            // One without a slash stays with the parts, and the erase below then removes nothing,
            // as npos + 1 is 0.
            auto& home = slash == std::string::npos ? parts : atlases[drawing.name.substr(0, slash)];
            drawing.name.erase(0, slash + 1);
            home.push_back(std::move(drawing));
        }
        // A sheet without a skeleton of its name passes an empty node, which has no skins, so its
        // parts make one plain atlas.
        AddParts(parts, AtlasOf(name), shelf.skeletons.contains(name) ? shelf.Skeleton(name) : DataNode{}, atlases);
    }
}

void CookSkeletons(const Kitchen& kitchen) {
    const Shelf shelf(kitchen);
    for (const auto& [name, source] : shelf.skeletons) {
        if (IsLibrary(name)) continue;
        DataNode skeleton = shelf.Skeleton(name);
        // Set after the expansion, so that no name from a used skeleton remains.
        skeleton.Set("name", DataNode::OfText(name));
        ResolvePaint(skeleton);
        SkeletonData::From(skeleton);  // fails on whatever the game would
        // PathOf includes the root folder, which Write puts in front again.
        kitchen.Write(SkeletonData::PathOf(name).substr(Assets::kRoot.size()), skeleton.ToBytes());
    }
}

}  // namespace Orvane::Cook
