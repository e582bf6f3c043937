/*
 * Sets up a game's services, runs its frames and takes it down again. RunFrame moves the time on
 * before it emits the phases, so their handlers all see the new frame's values. The constructor
 * hooks the scene into two of those phases, and the destructor ends the scene while the services
 * still exist.
 */
#include "platform/engine/engine.h"

#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/base/key_value_file.h"
#include "platform/base/random.h"
#include "platform/engine/asset_cache.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"

namespace Orvane {
namespace {

struct StoredPreferences {
    // Needs a current engine for the folder, so it is made on first use and not at start-up.
    KeyValueFile file{Engine::Current().DataFolder() + "/preferences.json"};
};

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    services_.emplace();
    current_ = this;
    // Made first so that it ends last: every other service may point at assets.
    Service<AssetCache>();
    if (!options_.host) options_.host = &Service<Host>();
    Random::Seed(options_.seed);
    if (options_.now) Clock::Set(*options_.now);

    Scene* scene = &Service<Scene>();
    On(Phase::Components).Add(Owner::Forever(), [scene](float seconds) { scene->RunComponents(seconds); });
    On(Phase::Destruction).Add(Owner::Forever(), [scene](float) { scene->FreeDestroyed(); });
}

Engine::~Engine() {
    onQuit.Emit();
    Service<Scene>().DestroyAll();
    // Comes after DestroyAll, so that what an OnDestroy writes is saved too. FindService avoids
    // making the preferences merely to save them.
    if (StoredPreferences* preferences = FindService<StoredPreferences>()) preferences->file.Save();
    services_.reset();
    current_ = nullptr;
}

void Engine::RunFrame(float seconds) {
    Time& time = Service<Time>();
    time.delta_ = std::clamp(seconds, 0.f, kLongestStep);
    time.elapsed_ += time.delta_;
    ++time.frame_;
    // The clock gets the whole step while game time is capped: after a stall of 2.5 seconds it
    // moves on by 2.5 and the game by 0.1.
    Clock::Advance(seconds);
    Service<Input>().BeginFrame();
    for (Signal<float>& phase : phases_) phase.Emit(time.delta_);
}

void Engine::Fail(std::string reason) {
    if (!failure_) failure_ = std::move(reason);
    Quit();
}

KeyValueFile& Engine::Preferences() { return Service<StoredPreferences>().file; }

}  // namespace Orvane
