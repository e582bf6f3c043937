#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace Orvane {

// What Assets::Load has read in this game, by path.
struct AssetCache {
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> asset;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Orvane
