/*
 * Drives components through the frame and frees what was destroyed. Changes to the tree push
 * components on toCall_ and have CallFrom run a step on them, while destroyed objects and
 * components wait in lists until FreeDestroyed.
 */
#include "platform/engine/scene.h"

#include <utility>

#include "platform/base/guard.h"
#include "platform/base/service.h"

namespace Orvane {

Scene::Scene() : root_(new SceneObject("")) { root_->activeInScene_ = true; }

SceneObject& Scene::Root() { return *Service<Scene>().root_; }

int Scene::LayerNamed(std::string_view name) {
    std::vector<std::string>& layers = Service<Scene>().layers_;
    const auto index = std::find(layers.begin(), layers.end(), name) - layers.begin();
    if (index == std::ssize(layers)) layers.emplace_back(name);
    return static_cast<int>(index);
}

// A callback may change the tree again; that uses the stack above these entries and leaves it as it was.
void Scene::CallFrom(std::size_t first, void (Component::*step)()) {
    // By index, with the size read afresh, because a nested change may move the vector's storage.
    for (std::size_t i = first; i < toCall_.size(); ++i) (toCall_[i]->*step)();
}

void Scene::RunComponents(float seconds) {
    // The flag is cleared before the pass, so one raised by an OnStart brings another pass before
    // any OnFrame runs.
    while (std::exchange(anyToStart_, false)) {
        running_.ForEach([](Component& component) {
            if (!std::exchange(component.started_, true)) component.Call(&Component::OnStart);
        });
    }
    running_.ForEach([&](Component& component) {
        Guarded(component.Object().Name(), [&] { component.OnFrame(seconds); });
        if (!component.wantsFrames_) running_.Remove(component.framePlace_);
    });
}

void Scene::FreeDestroyed() {
    // DestroyNow runs callbacks that may doom more objects; the index loop reaches those too.
    for (std::size_t i = 0; i < doomed_.size(); ++i)
        if (SceneObject* object = doomed_[i].Get()) object->DestroyNow();
    doomed_.clear();
    deadComponents_.clear();
    deadObjects_.clear();
}

void Scene::DestroyAll() {
    while (!root_->children_.empty()) root_->children_.back()->DestroyNow();
    FreeDestroyed();
}

}  // namespace Orvane
