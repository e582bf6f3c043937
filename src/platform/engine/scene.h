#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/scene_object.h"

namespace Orvane {

// All the objects of the running game. It starts their components, runs their frames and frees what was destroyed.
class Scene {
public:
    Scene();

    // The unnamed object whose children are the top of the scene.
    static SceneObject& Root();
    // The first object of that name, or component of that type, at any depth; null when there is none.
    static SceneObject* Find(std::string_view name) { return Root().FindDescendant(name); }
    template <class T>
    static T* FindComponent() {
        return Root().GetInChildren<T>();
    }
    // The number of a layer, which exists from its first mention. "Default" is 0.
    static int LayerNamed(std::string_view name);
    // How many times any object has been given another parent: for what keeps where an object lies, to know when to
    // look again.
    std::uint32_t ParentChanges() const { return parentChanges_; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void CallFrom(std::size_t first, void (Component::*step)());
    void RunComponents(float seconds);
    void FreeDestroyed();
    void DestroyAll();

    std::unique_ptr<SceneObject> root_;
    std::vector<std::string> layers_{"Default"};
    ActiveList<Component> running_;
    std::vector<Ref<SceneObject>> doomed_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<Component*> toCall_;  // a stack of the components that a change to the tree has yet to tell
    bool anyToStart_ = false;
    std::uint32_t parentChanges_ = 0;
};

}  // namespace Orvane
