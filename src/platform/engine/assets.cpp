/*
 * Turns asset paths into files below the engine's assets folder, reads them, and keeps what was
 * loaded in a cache that is a service of the running game. Load<T>() goes through LoadOnce(),
 * which runs the loader at the first request for a path and hands out the same object from then
 * on.
 */
#include "platform/engine/assets.h"

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/asset_cache.h"
#include "platform/engine/engine.h"

namespace Orvane {
namespace {

[[noreturn]] void Fail(std::string_view path, std::string_view reason) {
    throw ContentError(Format("{0}: {1}", path, reason));
}

}  // namespace

bool Assets::Exists(std::string_view path) {
    // What this game has read is there for it: instantiating a template names its sprites and skeletons again each
    // time, and the disk need not be asked again.
    if (Service<AssetCache>().entries.contains(path)) return true;
    // The path is checked first because FilePath() throws for one that leads outside, where this
    // answers false.
    return StaysInsideFolder(path) && FileExists(FilePath(path));
}

std::string Assets::FilePath(std::string_view path) {
    if (!StaysInsideFolder(path)) Fail(path, "the path leads out of the assets folder");
    return Format("{0}/{1}", Engine::Current().AssetsFolder(), path);
}

std::string Assets::ReadBytes(std::string_view path) {
    std::optional<std::string> bytes = ReadFile(FilePath(path));
    if (!bytes) Fail(path, "the file is missing or cannot be read");
    return std::move(*bytes);
}

DataNode Assets::ReadNode(std::string_view path) {
    const std::string bytes = ReadBytes(path);
    try {
        return DataNode::FromBytes(bytes);
    } catch (const ContentError& error) {
        // The parser is given only bytes, so the path is put in front of its message here.
        Fail(path, error.what());
    }
}

void* Assets::LoadOnce(std::string_view path, const std::type_info& type, Loader loader) {
    auto& entries = Service<AssetCache>().entries;
    auto found = entries.find(path);
    if (found == entries.end()) {
        const std::string key(path);
        // The loader runs before anything is inserted, so one that throws leaves no entry and the
        // next request tries again.
        found = entries.emplace(key, AssetCache::Entry{&type, loader(key)}).first;
    }
    // Load<T>() casts the pointer unchecked, so a path already cached as another type has to stop
    // here.
    if (*found->second.type != type) Fail(path, "the file is another kind of asset");
    return found->second.asset.get();
}

std::unique_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    return std::make_unique<TextAsset>(TextAsset{Assets::ReadBytes(path)});
}

void Parse(const DataNode& node, const TextAsset*& asset) {
    asset = &Assets::Load<TextAsset>(std::string(Assets::kRoot) + node.Text());
}

}  // namespace Orvane
