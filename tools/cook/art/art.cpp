/*
 * Turns the SVG sheets under art into packed texture pages and one description file for each
 * atlas. ReadArt sorts the sources into libraries and sheets, and reads the sheets into drawings
 * grouped by atlas. CookAtlases adds the built-in white square, rasterizes the drawings, packs the
 * rasters into pages and writes where each sprite lies. Drawings, rasters and places are matched
 * by position alone, so the atlases must be walked in the same order throughout. Leftover files
 * are removed last, when the number of pages is known.
 */
#include "cook/art/art.h"

#include <filesystem>
#include <set>

#include "cook/art/packer.h"
#include "cook/art/xml.h"
#include "cook/kitchen.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/pages.h"

namespace Orvane::Cook {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAtlasList = "art/atlases.yaml";

// Points into the Atlases it was listed from, so these must outlive the entries and must not
// change meanwhile.
struct Entry {
    const std::string* atlas;
    const Drawing* drawing;
};

bool IsLibrary(const std::string& source) { return fs::path(source).filename().string().starts_with('_'); }

// What the libraries in a sheet's folder, and in those above it, hold.
std::string SharedWith(const std::string& sheet, const std::map<std::string, std::string>& libraries) {
    std::string shared;
    // The folders end in a slash, so `art/Icons/` serves `art/Icons/Small/a.svg` but not
    // `art/IconsBig/a.svg`.
    for (const auto& [folder, text] : libraries)
        if (sheet.starts_with(folder)) shared += text;
    return shared;
}

Drawing WhiteSquare() {
    return {.name = std::string(Pages::kWhiteSprite),
            .svg = R"(<svg><rect width="100" height="100" fill="#fff"/></svg>)",
            .box = {0, 0, 100, 100},
            .resolution = 0.04f};
}

std::vector<Entry> ListEntries(const Atlases& atlases) {
    std::vector<Entry> entries;
    for (const auto& [atlas, drawings] : atlases) {
        // Names need to be unique only within one atlas. A failed emplace keeps the earlier
        // origin, so the error can name both places.
        std::map<std::string, std::string> origins;
        for (const Drawing& drawing : drawings) {
            if (const auto [first, added] = origins.emplace(drawing.name, drawing.origin); !added)
                throw ContentError(Format("{0}: there is already a sprite '{1}', at {2}", drawing.origin, drawing.name,
                                          first->second));
            entries.push_back({&atlas, &drawing});
        }
    }
    return entries;
}

Raster RasterOf(const Kitchen& kitchen, const Entry& entry) {
    const Drawing& drawing = *entry.drawing;
    const Rect& box = drawing.box;
    const std::string path = kitchen.ScratchPath(Format("art/{0}/{1}.raster", *entry.atlas, drawing.name));
    // The raster is drawn again only when its box, resolution or SVG text changes. Border, pivot
    // and pixels per unit are left out because they do not touch the pixels: Describe reads them
    // afresh in each cook.
    kitchen.IfChanged(path,
                      Format("{} {} {} {} {} {}", box.x, box.y, box.width, box.height, drawing.resolution, drawing.svg),
                      [&] { WriteFile(path, Raster::Of(drawing).ToBytes()); });
    std::optional<Raster> kept = Raster::FromBytes(ReadFile(path).value_or(""));
    // A kept file that is missing or can not be decoded costs only a second drawing, not the cook.
    return kept ? std::move(*kept) : Raster::Of(drawing);
}

template <class Number>
DataNode NumberNode(Number number) {
    return DataNode::OfText(Format("{}", number));
}

template <class Number>
DataNode ListNode(std::initializer_list<Number> numbers) {
    DataNode list = DataNode::Of(DataNode::Kind::List);
    for (const Number number : numbers) list.items.push_back(NumberNode(number));
    return list;
}

DataNode Describe(const Drawing& drawing, const Raster& raster, const Packer::Place& place) {
    const Rect& box = raster.box;
    const Border& border = drawing.border;
    // Opposite borders may meet but not overlap: in a box 100 wide, 60 and 40 pass, while 60 and
    // 50 are refused.
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0 ||
        border.left + border.right > box.width || border.top + border.bottom > box.height)
        throw ContentError(Format("{0}: the border of '{1}' does not fit in its box", drawing.origin, drawing.name));
    if (drawing.pixelsPerUnit <= 0) throw ContentError(drawing.origin + ": pixels per unit must be above zero");

    // The pivot is made relative to the box's corner, then written as a fraction with y turned to
    // point up. In a box at (10, 20) of 100 by 50, a pivot at (60, 30) becomes (50, 10) and is
    // written as 0.5 and 0.8. Without a pivot of its own, a sprite gets the centre.
    const Vector2 pivot = (drawing.hasPivot ? drawing.pivot : box.Centre()) - box.Min();
    DataNode node = DataNode::Of(DataNode::Kind::Map);
    node.Set("page", NumberNode(place.page));
    node.Set("place", ListNode({place.x, place.y, raster.width, raster.height}));
    node.Set("size", ListNode({box.width, box.height}));
    node.Set("pivot", ListNode({pivot.x / box.width, 1 - pivot.y / box.height}));
    node.Set("border", ListNode({border.left, border.top, border.right, border.bottom}));
    node.Set("pixelsPerUnit", NumberNode(drawing.pixelsPerUnit));
    return node;
}

// Cuts off the asset root, since the kitchen's Write and AssetPath are given paths below it.
std::string AtlasAsset(const std::string& atlas) { return SpriteAtlas::PathOf(atlas).substr(Assets::kRoot.size()); }

void WritePages(const Kitchen& kitchen, const Packer& packer) {
    ParallelFor(packer.PageCount(),
                [&](std::size_t page) { kitchen.Write(Pages::PathOf(page), Pages::Pack(packer.Paint(page))); });
    DataNode index = DataNode::Of(DataNode::Kind::Map);
    index.Set("width", NumberNode(Packer::kPageWidth));
    index.Set("height", NumberNode(packer.PageHeight()));
    index.Set("count", NumberNode(packer.PageCount()));
    kitchen.Write(Pages::kIndexPath, index.ToBytes());
}

// An atlas left from an earlier cook would point at other sprites' pixels.
void RemoveLeftovers(const Kitchen& kitchen, const Atlases& atlases, int pageCount) {
    // Everything this cook has written under the atlas folder must be listed here, or it would be
    // deleted again. The set holds full paths, to be compared with those of the directory walk.
    std::set<fs::path> current{kitchen.AssetPath(Pages::kIndexPath)};
    for (int page = 0; page < pageCount; ++page) current.insert(kitchen.AssetPath(Pages::PathOf(page)));
    for (const auto& atlas : atlases) current.insert(kitchen.AssetPath(AtlasAsset(atlas.first)));
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(kitchen.AssetPath("Res/Atlas")))
        if (file.is_regular_file() && !current.contains(file.path())) fs::remove(file.path());
}

}  // namespace

Atlases ReadArt(const Kitchen& kitchen) {
    Atlases atlases;
    // Indexing creates the atlas even if no sheet draws for it, so a listed atlas without drawings
    // still gets a file, with no sprites in it.
    if (FileExists(kitchen.SourcePath(kAtlasList)))
        for (const std::string& name : kitchen.ReadYaml(kAtlasList).As<std::vector<std::string>>()) atlases[name];

    std::vector<std::string> sheets;
    std::map<std::string, std::string> libraries;  // by folder
    for (const std::string& source : kitchen.Sources("art", ".svg")) {
        // The key is the folder with its last slash, and several libraries in one folder are
        // joined under it. All of them must be gathered before any sheet is read, hence the two
        // passes.
        if (IsLibrary(source))
            libraries[source.substr(0, source.rfind('/') + 1)] +=
                XmlNode::Parse(kitchen.Read(source), "content/" + source).ToText();
        else
            sheets.push_back(source);
    }

    std::vector<std::vector<Drawing>> drawings(sheets.size());
    // Each task writes only its own element, and the vector already has its full size, so the
    // tasks need no lock.
    ParallelFor(sheets.size(), [&](std::size_t i) {
        drawings[i] = ReadSheet(kitchen.Read(sheets[i]), "content/" + sheets[i], SharedWith(sheets[i], libraries));
    });
    // The results are joined in the order of the sheets, not in the order the tasks finished, so
    // the same sources give the same order of sprites.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string atlas = fs::path(NameBelow("art", sheets[i])).parent_path();
        // A sheet directly under art has no parent folder to name its atlas.
        if (atlas.empty()) throw ContentError(Format("content/{0}:1: it must be in an atlas's folder", sheets[i]));
        std::move(drawings[i].begin(), drawings[i].end(), std::back_inserter(atlases[atlas]));
    }
    return atlases;
}

void CookAtlases(const Kitchen& kitchen, const Atlases& given) {
    Atlases atlases = given;
    // Added before the entries are listed, because a later push_back could move the drawings they
    // point to. Indexing creates the atlas if the art has none by that name.
    atlases[std::string(Pages::kBuiltInAtlas)].push_back(WhiteSquare());
    const std::vector<Entry> entries = ListEntries(atlases);
    std::vector<Raster> rasters(entries.size());
    ParallelFor(entries.size(), [&](std::size_t i) { rasters[i] = RasterOf(kitchen, entries[i]); });

    const Packer packer(rasters);
    // Runs through the sprites of all atlases without starting again, as ListEntries did, so it
    // picks the raster and the place that belong to each drawing.
    std::size_t next = 0;
    for (const auto& [atlas, drawings] : atlases) {
        DataNode sprites = DataNode::Of(DataNode::Kind::Map);
        for (const Drawing& drawing : drawings) {
            sprites.Set(drawing.name, Describe(drawing, rasters[next], packer.PlaceOf(next)));
            ++next;
        }
        kitchen.Write(AtlasAsset(atlas), sprites.ToBytes());
    }
    WritePages(kitchen, packer);
    RemoveLeftovers(kitchen, atlases, packer.PageCount());
}

}  // namespace Orvane::Cook
