/*
 * Drives a component through its callbacks and keeps the table from which components are made by
 * name. RefreshRunning works out whether the component runs, and calls OnEnable or OnDisable only
 * when that has changed. SetEnabled and End both go through it.
 */
#include "platform/engine/component.h"

#include <map>
#include <stdexcept>

#include "platform/base/guard.h"
#include "platform/base/service.h"
#include "platform/engine/scene.h"

namespace Orvane {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // Registration runs while statics are initialised, in no fixed order between source files, so
    // the map is made on first use. Its keys are views: a name must outlive it, as the macro's
    // literals do.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Create() {
    if (created_ || object_->IsDestroyed()) return;
    created_ = true;
    Call(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool running = created_ && enabled_ && object_->IsActiveInScene();
    if (running == running_) return;
    // Set before the callback, so that one which enables or disables the component again is
    // measured against the new state.
    running_ = running;
    Scene& scene = Service<Scene>();
    if (!running)
        scene.running_.Remove(framePlace_);
    else if (wantsFrames_)
        scene.running_.Add(this, framePlace_);
    scene.anyToStart_ |= running && !started_;
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (created_) {
        // Cleared first so that RefreshRunning finds the component no longer running, which puts
        // OnDisable before OnDestroy. One that was never created gets neither.
        created_ = false;
        RefreshRunning();
        Call(&Component::OnDestroy);
    }
    RenewRefs();
}

void Component::Call(void (Component::*callback)()) {
    Guarded(object_->Name(), [&] { (this->*callback)(); });
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error("Two component types are named " + std::string(name));
    return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace Orvane
