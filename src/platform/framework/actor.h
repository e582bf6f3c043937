#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/base/remembered_cast.h"
#include "platform/engine/scene_object.h"
#include "platform/framework/parcel.h"

// What entities and items have in common: an actor is a pooled copy of a template that is shown and hidden by id, and
// its logic is the game's class that drives it.
namespace Orvane {

class ActorGroup;

// The base of entity and item logics. An instance is initialised once, then shown and hidden any number of times. Its
// Refs are renewed after each hide, so whatever has `this` as owner ends there; for what OnInit sets up to last, make
// Object() the owner. Overrides call the base first.
class ActorLogic : public Component {
public:
    // Between show and hide.
    bool Available() const { return available_; }
    bool Visible() const { return available_ && visible_; }
    // Only warns while it is not available.
    void SetVisible(bool visible);
    const std::string& Name() const { return Object().Name(); }
    void SetName(std::string_view name) { Object().SetName(name); }

protected:
    virtual void OnInit(const Parcel& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const Parcel& userData);
    virtual void OnHide(bool isShutdown, const Parcel& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible) { Object().SetActive(visible); }

    // Back under the parent that it had at OnInit, staying where it is in the world.
    void RestoreParent();

private:
    friend class Actor;

    std::string_view noun_;
    Ref<SceneObject> originalParent_;
    int originalLayer_ = 0;
    bool available_ = false, visible_ = false;
};

// Which logic class a show puts on its object. By default, none.
class LogicType {
public:
    template <class T>
    static LogicType Of() {
        LogicType type;
        type.type_ = &typeid(T);
        type.make_ = []() -> std::unique_ptr<ActorLogic> { return std::make_unique<T>(); };
        return type;
    }

    explicit operator bool() const { return type_; }
    bool operator==(const LogicType& other) const { return make_ == other.make_; }
    // The object's logic of this very class, which is added when the template has none.
    ActorLogic& GetOrAdd(SceneObject& object) const;

private:
    const std::type_info* type_ = nullptr;
    std::unique_ptr<ActorLogic> (*make_)() = nullptr;
};

enum class ActorStatus { Unknown, WillInit, Inited, WillShow, Showed, WillHide, Hidden, WillRecycle, Recycled };

// The module's component on a shown object. Its Refs are renewed when it is hidden. An exception out of its logic is
// logged and goes no further.
class Actor : public Component {
public:
    // 0 once it is back in the pool.
    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }
    ActorGroup& Group() const { return *group_; }
    ActorStatus Status() const { return status_; }
    // Null when it has none, or not a T.
    template <class T = ActorLogic>
    T* Logic() const {
        return RememberedCast<T>(logic_);
    }

protected:
    // "Entity" or "Item", for messages.
    virtual std::string_view Noun() const = 0;
    // Before the logic's own OnInit and OnRecycle.
    virtual void OnInit() {}
    virtual void OnRecycle() {}

    // `name` is that of the callback, for the log.
    template <class Callback>
    void CallLogic(std::string_view name, Callback&& callback) {
        try {
            if (logic_) callback();
        } catch (const std::exception& exception) {
            LogException(name, exception);
        }
    }

private:
    friend class ActorGroup;
    friend class ActorModule;

    void Init(LogicType logicType, const Parcel& userData);
    void Show(const Parcel& userData);
    void Hide(bool isShutdown, const Parcel& userData);
    void Recycle();
    void Update(float elapseSeconds, float realElapseSeconds);
    void LogException(std::string_view callback, const std::exception& exception) const;
    void OnDestroy() override;

    ActorLogic* logic_ = nullptr;
    ActorGroup* group_ = nullptr;
    LogicType logicType_;
    std::string assetName_;
    int id_ = 0;
    int groupPlace_ = -1;
    ActorStatus status_ = ActorStatus::Unknown;
    bool hideOnceShown_ = false;
};

}  // namespace Orvane
