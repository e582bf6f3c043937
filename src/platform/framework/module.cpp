#include "platform/framework/module.h"

#include <array>

#include "platform/engine/engine.h"

namespace Orvane {
namespace {

// Users before what they use: a procedure that is left hides entities and saves the player's data.
constexpr ModuleKind kShutdownOrder[] = {ModuleKind::Procedures, ModuleKind::Forms,         ModuleKind::Entities,
                                         ModuleKind::Items,      ModuleKind::StateMachines, ModuleKind::Sound,
                                         ModuleKind::Data,       ModuleKind::Pools,         ModuleKind::Resources,
                                         ModuleKind::Events,     ModuleKind::Settings};
constexpr int kKindCount = static_cast<int>(ModuleKind::Settings) + 1;
static_assert(std::size(kShutdownOrder) == kKindCount);

struct Schedule {
    Schedule() {
        Engine::Current().On(Phase::Framework).Add(life, [this](float seconds) {
            for (Signal<float>& kind : updates) kind.Emit(seconds);
        });
        Engine::Current().onQuit.Add(life, [this] {
            for (ModuleKind kind : kShutdownOrder) shutdowns[static_cast<int>(kind)].Emit();
        });
    }

    std::array<Signal<float>, kKindCount> updates;
    std::array<Signal<>, kKindCount> shutdowns;
    Lifetime life;
};

}  // namespace

FrameworkModule::FrameworkModule(ModuleKind kind) {
    Schedule& schedule = Service<Schedule>();
    // The engine's time is never scaled, so a frame's game time is its real time.
    schedule.updates[static_cast<int>(kind)].Add(life_, [this](float seconds) { Update(seconds, seconds); });
    schedule.shutdowns[static_cast<int>(kind)].Add(life_, [this] { Shutdown(); });
}

}  // namespace Orvane
