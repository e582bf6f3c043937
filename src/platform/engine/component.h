#pragma once

#include <memory>
#include <string_view>

#include "platform/base/ref.h"

namespace Orvane {

class Fields;
class SceneObject;
class Trigger;

// A piece of behaviour or look on a scene object. An exception out of a callback is logged and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    // Takes the values that a template gives. The cook runs this too, outside any game, so it must only read.
    virtual void Read(Fields& /*fields*/) {}

protected:
    // Once, active or not, when the whole template has been built and read: children first, then in listed order.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, in the first frame in which it is running, before any OnFrame of that frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Once, after OnDisable. The destructor runs later, and must not reach for other objects.
    virtual void OnDestroy() {}

    // Contacts of a Trigger on the same object.
    virtual void OnTriggerEnter(Trigger& /*other*/) {}
    virtual void OnTriggerStay(Trigger& /*other*/) {}
    virtual void OnTriggerLeave(Trigger& /*other*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class TriggerWorld;

    // Each frame while running. One that does not override it is asked once and never again.
    virtual void OnFrame(float /*seconds*/) { wantsFrames_ = false; }

    void Create();
    void RefreshRunning();
    void End();
    void Call(void (Component::*callback)());

    SceneObject* object_ = nullptr;
    int framePlace_ = -1;
    bool enabled_ = true, created_ = false, running_ = false, started_ = false, wantsFrames_ = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Null when no such type is registered.
std::unique_ptr<Component> MakeComponent(std::string_view name);

// In a component's .cpp, inside namespace Orvane: lets templates and scenes name the type.
#define ORVANE_COMPONENT(Type)                             \
    [[maybe_unused]] static const bool kRegistered##Type = \
        RegisterComponent(#Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })

}  // namespace Orvane
