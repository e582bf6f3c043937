/*
 * Builds and changes the tree of objects while keeping activity flags and component callbacks in
 * step with it. A change first updates the flags and gathers the affected components on the
 * scene's toCall_ stack, then calls them, then cuts the stack back to the height it had. Parents
 * own their children through unique pointers, so moving or destroying an object begins with
 * LeaveParent handing over that ownership.
 */
#include "platform/engine/scene_object.h"

#include <set>
#include <stdexcept>

#include "platform/base/data_node.h"
#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"

namespace Orvane {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* member) {
    // Lists are mostly emptied from the back.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& other) { return other.get() == member; });
    if (found == list.rend()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    // A reverse iterator's base() is one place further on: for C in {A, B, C}, found.base() is the
    // end, and std::next(found).base() is C itself.
    list.erase(std::next(found).base());
    return taken;
}

// Tags are a handful of words from the content, so each is kept once, and never freed, rather than by every object.
const std::string& SharedTag(std::string_view tag) {
    // Nodes of a set stay where they are as it grows, so the pointers that objects keep in tag_
    // remain valid.
    static std::set<std::string, std::less<>> tags{""};
    const auto found = tags.find(tag);
    return found != tags.end() ? *found : *tags.emplace(tag).first;
}

}  // namespace

SceneObject::SceneObject(std::string_view name) : tag_(&SharedTag("")), name_(name) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string_view name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : Scene::Root()).Adopt(std::unique_ptr<SceneObject>(new SceneObject(name)));
    object.RefreshActive();
    return object;
}

// Dooming an object twice does no harm, since its Refs are renewed when it is first destroyed.
void SceneObject::Destroy() { Service<Scene>().doomed_.emplace_back(this); }

void SceneObject::DestroyNow() {
    if (destroyed_) return;
    Scene& scene = Service<Scene>();
    const std::size_t first = scene.toCall_.size();
    // The whole subtree is marked and its components gathered before any callback, because Walk
    // must not meet a changing tree. The mark also turns away a callback that destroys one of
    // these objects again.
    Walk([&](SceneObject& object) {
        object.destroyed_ = true;
        object.activeInScene_ = false;
        for (const auto& component : object.components_) scene.toCall_.push_back(component.get());
    });
    scene.CallFrom(first, &Component::RefreshRunning);
    scene.CallFrom(first, &Component::End);
    scene.toCall_.resize(first);

    // Refs are renewed only after the callbacks, so End can still reach the objects through them.
    Walk([](SceneObject& object) {
        object.RenewRefs();
        if (object.rect_) object.rect_->RenewRefs();
    });
    // Only the top object leaves its parent; those below stay in its children and are freed along
    // with it.
    scene.deadObjects_.push_back(LeaveParent());
}

void SceneObject::SetTag(std::string_view tag) { tag_ = &SharedTag(tag); }

void SceneObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActive();
}

// Every flag is right before the first callback runs, so a callback sees the tree whole.
void SceneObject::RefreshActive() {
    Scene& scene = Service<Scene>();
    const std::size_t first = scene.toCall_.size();
    SpreadActivity(scene.toCall_);
    scene.CallFrom(first, &Component::RefreshRunning);
    scene.toCall_.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    // The root has no parent and would come out inactive here, which is why the Scene constructor
    // sets its flag directly.
    const bool active = active_ && !destroyed_ && parent_ && parent_->activeInScene_;
    // Nothing below can change either, since a child's flag depends on its own switch and this
    // one, so the walk stops here.
    if (active == activeInScene_) return;
    activeInScene_ = active;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(changed);
}

void SceneObject::ListChildrenFirst(std::vector<Component*>& components) const {
    for (const auto& child : children_) child->ListChildrenFirst(components);
    for (const auto& component : components_) components.push_back(component.get());
}

// Two stretches lie on the stack: the components whose activity changed, then every component of
// the subtree, children first. Create runs over the second before RefreshRunning runs over both,
// so no component is refreshed before it is created. With two components that turn active, entries
// 0 and 1 come from SpreadActivity and 2 and 3 from the listing.
void SceneObject::ComeAlive() {
    Scene& scene = Service<Scene>();
    const std::size_t first = scene.toCall_.size();
    SpreadActivity(scene.toCall_);
    const std::size_t firstToCreate = scene.toCall_.size();
    ListChildrenFirst(scene.toCall_);
    scene.CallFrom(firstToCreate, &Component::Create);
    scene.CallFrom(first, &Component::RefreshRunning);
    scene.toCall_.resize(first);
}

void SceneObject::SetParent(SceneObject* parent) {
    SceneObject& above = parent ? *parent : Scene::Root();
    if (destroyed_) return;
    if (above.destroyed_) return DestroyNow();
    // Tested before LeaveParent, so that a throw leaves the tree as it was. IsWithin counts the
    // object itself, so it cannot become its own parent either.
    if (above.IsWithin(*this)) throw std::logic_error("An object cannot be put below itself.");
    above.Adopt(LeaveParent());
    ++Service<Scene>().parentChanges_;
    RefreshActive();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    child->Reanchored();
    return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller must keep the result, which owns the object: dropping it frees the
// object and all below it.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    std::unique_ptr<SceneObject> self = TakeOut(parent_->children_, this);
    parent_ = nullptr;
    return self;
}

int SceneObject::SiblingIndex() const {
    int index = 0;
    while (parent_ && parent_->children_[index].get() != this) ++index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index is the place after the move, and this object counts among the siblings. In {A, B,
    // C}, moving A to 1 leaves {B, C} and then gives {B, A, C}; an index of 9 becomes 2.
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    std::unique_ptr<SceneObject> self = TakeOut(siblings, this);
    siblings.insert(siblings.begin() + index, std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a matching name is followed. For "unit/effect" with two children
    // called "unit", an effect below the second is not found.
    for (const auto& child : children_)
        if (child->name_ == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    SceneObject* found = Find(path);
    if (!found) FailForLackOf(Format("the child '{0}'", path));
    return *found;
}

void SceneObject::FailForLackOf(std::string_view what) const {
    throw ContentError(Format("The object '{0}' lacks {1} that it needs.", name_, what));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Sets the owner and stores the component without any callback; Add follows it with Create and
// RefreshRunning.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    return *components_.emplace_back(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Create();
    added.RefreshRunning();
    return added;
}

void SceneObject::Remove(Component& component) {
    component.End();
    // The memory is kept until FreeDestroyed, so a component may remove itself from within its own
    // callback.
    Service<Scene>().deadComponents_.push_back(TakeOut(components_, &component));
}

}  // namespace Orvane
