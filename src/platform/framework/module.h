#pragma once

#include "platform/base/ref.h"

namespace Orvane {

// The kinds of module, in the order in which they run within a frame.
enum class ModuleKind {
    Events,
    Resources,
    Procedures,
    StateMachines,
    Entities,
    Items,
    Forms,
    Sound,
    Pools,
    Data,
    Settings
};

// A part of the framework, usually a Service. It joins the frame when it is made. When the game quits, with the scene
// still there, the modules shut down: procedures, forms, entities, items, state machines, sound, data, then the rest.
class FrameworkModule {
public:
    explicit FrameworkModule(ModuleKind kind);
    FrameworkModule(const FrameworkModule&) = delete;
    virtual ~FrameworkModule() = default;

protected:
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void Shutdown() {}

    // For the module's own handlers and loads.
    Owner Life() const { return life_; }

private:
    Lifetime life_;
};

}  // namespace Orvane
