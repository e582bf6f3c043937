#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/remembered_cast.h"
#include "platform/engine/component.h"

namespace Orvane {

class RectTransform;

// A node of the scene: a name, a place on the plane relative to its parent, components and children. Its parent owns
// it. World values are computed when they are first asked for and kept until it or an ancestor moves, so asking again
// costs a read; on a canvas the world is the screen, in pixels.
class SceneObject final : public Referable {
public:
    // Without a parent it stands at the top of the scene.
    static SceneObject& Create(std::string_view name, SceneObject* parent = nullptr);
    ~SceneObject();

    // At the end of the frame.
    void Destroy();
    // Ends its components, leaves its parent and empties its Refs now; the memory lasts until the end of the frame.
    void DestroyNow();
    bool IsDestroyed() const { return destroyed_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& Tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    // See Scene::LayerNamed.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Its own switch.
    bool IsActive() const { return active_; }
    // Its own switch and those of all its ancestors.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    // Null at the top of the scene.
    SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    // Becomes the last child, keeping its local values.
    void SetParent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    // By the names of direct children, "unit/effect". Null when there is none.
    SceneObject* Find(std::string_view path) const;
    // The first of that name at any depth below, parents before their children.
    SceneObject* FindDescendant(std::string_view name) const;
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    Vector2 LocalPosition() const { return rect_ ? local_.origin + AnchorPoint() : local_.origin; }
    void SetLocalPosition(Vector2 position) { MoveOrigin(rect_ ? position - AnchorPoint() : position); }
    Vector2 LocalScale() const { return scale_; }
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    // Euler degrees. z turns on the plane; then y (and x) tilt it out of the plane, so y = 180 mirrors left and right.
    Vector3 LocalRotation() const { return rotation_; }
    void SetLocalRotation(Vector3 degrees);
    float LocalAngle() const { return rotation_.z; }
    void SetLocalAngle(float degrees) { SetLocalRotation({0, 0, degrees}); }

    Vector2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vector2 position);
    Vector3 Rotation() const;
    void SetRotation(Vector3 degrees);
    Affine LocalToParent() const { return {local_.xAxis, local_.yAxis, LocalPosition()}; }
    Affine LocalToWorld() const {
        if (worldStale_) RefreshWorld();
        return toWorld_;
    }
    // Whether LocalToWorld costs a read: nothing has moved since it was last asked for.
    bool IsWorldKept() const { return !worldStale_; }
    // The stage hears when it or an ancestor next moves (Stage::Moved), once.
    void WatchForMove() { moveWatched_ = true; }
    // For one that moved, its parent's world (rough or kept) times its own place, which keeps nothing and differs from
    // LocalToWorld by rounding alone, composed as it is from above: enough to tell what is far out of sight.
    Affine RoughLocalToWorld() const {
        if (!worldStale_) return toWorld_;
        const SceneObject* parent = Parent();
        return parent ? parent->RoughLocalToWorld() * LocalToParent() : LocalToParent();
    }
    // A box in the world grown by as much as rounding can put between where a world composed from above, such as the
    // rough one, and the kept one, composed from below, place what it holds. Composed in another order, the products
    // of a dozen places differ in the last bits of their terms: for a world some hundreds of units across that is well
    // under a thousandth of a unit, and the slack is fifty times that.
    static Rect GrownByRounding(const Rect& box) {
        constexpr float kSlack = 0.05f, kShareOfReach = 1e-4f;
        const float slack = kSlack + kShareOfReach * (std::abs(box.x) + std::abs(box.y) + box.width + box.height);
        return Rect::Between(box.Min() - Vector2{slack, slack}, box.Max() + Vector2{slack, slack});
    }

    // Null unless it has one; see rect_transform.h.
    RectTransform* Rectangle() const { return rect_.get(); }
    RectTransform& EnsureRectangle();

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    // Ends the component now.
    void Remove(Component& component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The first component that is a T, which may be an interface; null when there is none. Keep the result rather than
    // ask every frame.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = RememberedCast<T>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // The T of the object at `path`; null when either is missing.
    template <class T>
    T* Find(std::string_view path) const {
        const SceneObject* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }
    // For what a template must have: these throw a ContentError when it is missing.
    SceneObject& Require(std::string_view path) const;
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) FailForLackOf("a component");
        return *found;
    }
    template <class T>
    T& Require(std::string_view path) const {
        return Require(path).Require<T>();
    }
    // On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    // On this object or below it, inactive ones included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    // Visits this object and all below it, parents first. The visit must not change the tree.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->Walk(visit);
    }

private:
    friend class RectTransform;
    friend class Scene;
    friend class TemplateBuilder;

    explicit SceneObject(std::string_view name);

    [[noreturn]] void FailForLackOf(std::string_view what) const;
    Vector2 AnchorPoint() const;
    void MoveOrigin(Vector2 origin);
    void RefreshAxes();
    // Marks the world values of it and all below it as stale.
    void Moved();
    // Its rectangle, or the one it lies in, changed: the anchors of it and of the rectangles within it are found again.
    void Reanchored();
    void RefreshWorld() const;
    void RefreshActive();
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    Component& Attach(std::unique_ptr<Component> component);
    void ComeAlive();
    void SpreadActivity(std::vector<Component*>& changed);
    void ListChildrenFirst(std::vector<Component*>& components) const;

    // A battle holds tens of thousands of objects, so the members are in an order that leaves no padding between them.
    int layer_ = 0;
    Affine local_;  // with a rectangle, its origin is measured from the anchor
    // Kept from the last time it was asked for. Whatever is below a stale object is stale too, so that marking a
    // move can stop at the first object that is already stale.
    mutable Affine toWorld_;
    Vector3 rotation_;
    Vector2 scale_{1, 1};
    // Two flags in one byte, so that the object is no larger for the second.
    mutable bool worldStale_ : 1 = true;
    bool moveWatched_ : 1 = false;
    bool active_ = true, activeInScene_ = false, destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::unique_ptr<RectTransform> rect_;
    const std::string* tag_;  // one of the few there are, kept once for the whole run
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::string name_;
};

}  // namespace Orvane
