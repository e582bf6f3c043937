#pragma once

#include <string_view>

#include "platform/base/key_value_file.h"
#include "platform/framework/module.h"

namespace Orvane {

// The player's settings.json, over the shipped defaults (service ids, page addresses). Changes are written by Save,
// and when the game quits or goes to the background.
class Settings final : public KeyValueFile, public FrameworkModule {
public:
    // Cooked from content/config/DefaultSettings.json.
    static constexpr std::string_view kDefaultsAsset = "Assets/GameMain/Configs/DefaultSettings.json";

    Settings();

private:
    void Shutdown() override { Save(); }
};

}  // namespace Orvane
