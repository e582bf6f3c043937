#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/data_node.h"

// The cooked content, by paths such as "Assets/GameMain/Res/Skeleton/hero_1.asset". What is missing or broken, and a
// path that leads out of the assets folder, throws a ContentError that names the file.
namespace Orvane::Assets {

inline constexpr std::string_view kRoot = "Assets/GameMain/";

// Whether the asset is there to load; one that this game has read always is.
bool Exists(std::string_view path);
// Where the asset is on disk.
std::string FilePath(std::string_view path);
std::string ReadBytes(std::string_view path);
DataNode ReadNode(std::string_view path);

using Loader = std::shared_ptr<void> (*)(const std::string& path);
void* LoadOnce(std::string_view path, const std::type_info& type, Loader loader);

// The asset, read at first use by `static std::unique_ptr<T> T::Load(const std::string& path)` and kept until the game
// ends, so that plain pointers to assets are safe.
template <class T>
T& Load(std::string_view path) {
    const Loader loader = [](const std::string& file) -> std::shared_ptr<void> { return T::Load(file); };
    return *static_cast<T*>(LoadOnce(path, typeid(T), loader));
}

}  // namespace Orvane::Assets

namespace Orvane {

// A file as it stands. In a template: its path below Assets/GameMain/.
struct TextAsset {
    std::string text;

    static std::unique_ptr<TextAsset> Load(const std::string& path);
};

void Parse(const DataNode& node, const TextAsset*& asset);

}  // namespace Orvane
