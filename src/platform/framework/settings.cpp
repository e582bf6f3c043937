/*
 * Keeps the settings file up to date without holding up a frame. Write passes the bytes to a
 * background writer, Update looks for failures on each call, and Flush waits for the writer where
 * the game may be about to end: on going to the background and at shutdown.
 */
#include "platform/framework/settings.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/framework/resources.h"

namespace Orvane {

Settings::Settings()
    : KeyValueFile(Engine::Current().DataFolder() + "/settings.json"), FrameworkModule(ModuleKind::Settings) {
    if (Assets::Exists(kDefaultsAsset) && !SetDefaults(Assets::ReadBytes(kDefaultsAsset)))
        Resources::ReportBroken(std::string(kDefaultsAsset), "it is not a JSON object of plain values");
    // A phone may end a game in the background without warning.
    Engine::Current().onBackground.Add(Life(), [this](bool inBackground) {
        if (!inBackground) return;
        Save();
        Flush();
    });
}

void Settings::Flush() {
    // Waits first, so that failures of writes still under way are reported too.
    writer_.WaitUntilIdle();
    ReportFailures();
}

void Settings::Write(const std::string& path, std::string bytes, OldFile old) {
    // Remembered for ReportFailures, which passes it to KeepUnsaved when a write has failed.
    lastWrite_ = old;
    writer_.Write(path, std::move(bytes), old);
}

void Settings::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) { ReportFailures(); }

void Settings::Shutdown() {
    Save();
    Flush();
}

void Settings::ReportFailures() {
    const std::vector<std::string> failures = writer_.TakeFailures();
    for (const std::string& failure : failures) Log::Error(failure);
    if (!failures.empty()) KeepUnsaved(lastWrite_);
}

}  // namespace Orvane
