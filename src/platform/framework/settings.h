#pragma once

#include <string_view>

#include "platform/base/background_writer.h"
#include "platform/base/key_value_file.h"
#include "platform/framework/module.h"

namespace Orvane {

// The player's settings.json, over the shipped defaults (service ids, page addresses). Changes are written by Save,
// and when the game quits or goes to the background. The disk is waited for on another thread, so that a change of
// volume or a first start costs no frame; a write that fails is logged as an error and leaves the old file.
class Settings final : public KeyValueFile, public FrameworkModule {
public:
    // Cooked from content/config/DefaultSettings.json.
    static constexpr std::string_view kDefaultsAsset = "Assets/GameMain/Configs/DefaultSettings.json";

    Settings();

    // Returns once all that was saved is on disk, or has been reported as failed.
    void Flush();

private:
    void Write(const std::string& path, std::string bytes, OldFile old) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void ReportFailures();

    BackgroundWriter writer_;
    OldFile lastWrite_ = OldFile::KeepAsBackup;
};

}  // namespace Orvane
