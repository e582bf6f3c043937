#include "platform/framework/settings.h"

#include "platform/engine/engine.h"
#include "platform/framework/resources.h"

namespace Orvane {

Settings::Settings()
    : KeyValueFile(Engine::Current().DataFolder() + "/settings.json"), FrameworkModule(ModuleKind::Settings) {
    if (Assets::Exists(kDefaultsAsset) && !SetDefaults(Assets::ReadBytes(kDefaultsAsset)))
        Resources::ReportBroken(std::string(kDefaultsAsset), "it is not a JSON object of plain values");
    // A phone may end a game in the background without warning.
    Engine::Current().onBackground.Add(Life(), [this](bool inBackground) {
        if (inBackground) Save();
    });
}

}  // namespace Orvane
