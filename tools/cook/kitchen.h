#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/data_node.h"

namespace Orvane::Cook {

// What every step of the cook works with: the content folder, the build folder, and a ledger of what is up to date.
// A step reports bad content by throwing a ContentError. Everything here may be used from ParallelFor.
class Kitchen {
public:
    Kitchen(std::string contentFolder, std::string buildFolder);

    // Sources are named by their paths below the content folder, "art/Avatar/heroes.svg".
    std::string SourcePath(std::string_view source) const;
    // The files below a folder, at any depth, that end in `extension`, sorted. None when there is no such folder.
    std::vector<std::string> Sources(std::string_view folder, std::string_view extension) const;
    std::string Read(std::string_view source) const;
    DataNode ReadYaml(std::string_view source) const;

    // Assets are named by their paths below Assets/GameMain/. An asset that would not change is not touched.
    void Write(std::string_view asset, std::string_view bytes) const;
    std::string AssetPath(std::string_view asset) const;
    // A place in the build folder for half-cooked things worth keeping, such as rasterised pictures.
    std::string ScratchPath(std::string_view name) const;

    // Runs `cook` unless it last ran to its end with the same `inputs` (the bytes of all that it depends on), and
    // `product`, a file on disk that it makes, is still there.
    void IfChanged(const std::string& product, std::string_view inputs, const std::function<void()>& cook) const;

private:
    std::string contentFolder_, buildFolder_;
};

// `file` is what errors name.
DataNode ParseYaml(std::string_view text, const std::string& file);
// "templates/UI/Toast.yaml" below "templates" is "UI/Toast".
std::string NameBelow(std::string_view folder, std::string_view source);
// Makes missing folders.
void WriteFile(const std::string& path, std::string_view bytes);
// Runs job(0) to job(count - 1) on all cores, and rethrows the failure of the earliest that failed.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace Orvane::Cook
