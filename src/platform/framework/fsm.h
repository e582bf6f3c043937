#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/engine/active_list.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/module.h"
#include "platform/framework/reference_pool.h"

namespace Orvane {

template <class T>
class Fsm;

// One state of a machine over a T. Its Refs are renewed when it is left, so what it began with `this` as owner ends.
template <class T>
class FsmState : public Reference {
public:
    virtual void OnInit(Fsm<T>& /*fsm*/) {}
    virtual void OnEnter(Fsm<T>& /*fsm*/) {}
    virtual void OnUpdate(Fsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // `isShutdown`: the machine is being destroyed.
    virtual void OnLeave(Fsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm<T>& /*fsm*/) {}
};

// What the module knows of a machine.
class FsmBase : public Reference {
public:
    ~FsmBase() override { Unlist(); }

    const std::string& Name() const { return name_; }
    bool IsDestroyed() const { return place_ < 0; }

    // Numbers that the states leave for one another. GetData throws for an unknown name.
    void SetData(const std::string& name, int value) { data_.Set(name, value); }
    bool HasData(const std::string& name) const { return data_.Contains(name); }
    int GetData(const std::string& name) const { return data_.At(name); }

    void Clear() override;

protected:
    void Unlist();

private:
    friend class FsmModule;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Destroy() = 0;

    int place_ = ActiveList<FsmBase>::kNotListed;
    std::string name_;
    OrderedMap<std::string, int> data_;
};

// A state machine over a T. A state may change state or destroy the machine from any of its callbacks.
template <class T>
class Fsm final : public FsmBase {
public:
    using State = FsmState<T>;

    T& Owner() const { return *owner_; }
    bool IsRunning() const { return current_; }
    // Null before the start and after the end.
    State* CurrentState() const { return current_; }
    template <class S>
    bool IsIn() const {
        return current_ && current_->template IsExactly<S>();
    }
    // Throws when the machine has no such state.
    template <class S>
    S& GetState() const {
        for (const Pooled<State>& state : states_)
            if (state->template IsExactly<S>()) return static_cast<S&>(*state);
        throw FrameworkException("State machine '{0}' has no state '{1}'.", Name(), typeid(S).name());
    }

    template <class S>
    void Start() {
        if (IsRunning()) throw FrameworkException("State machine '{0}' is already running.", Name());
        ChangeState<S>();
    }
    // At once: the old state's OnLeave, then the new one's OnEnter. Nothing once the machine is destroyed.
    template <class S>
    void ChangeState() {
        if (!IsDestroyed()) ChangeState(GetState<S>());
    }
    void ChangeState(State& next) {
        const Pooled<Fsm> keep(this);
        Leave(false);
        if (IsDestroyed() || current_) return;  // OnLeave has decided otherwise
        current_ = &next;
        next.OnEnter(*this);
    }

    void Clear() override {
        FsmBase::Clear();
        current_ = nullptr;
        states_.clear();
    }

private:
    friend class FsmModule;

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (current_) current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }
    void Destroy() override {
        if (IsDestroyed()) return;
        Unlist();
        Leave(true);
        for (const Pooled<State>& state : states_) state->OnDestroy(*this);
    }
    void Leave(bool isShutdown) {
        State* old = std::exchange(current_, nullptr);
        if (!old) return;
        old->OnLeave(*this, isShutdown);
        old->RenewRefs();
    }

    T* owner_ = nullptr;
    State* current_ = nullptr;
    std::vector<Pooled<State>> states_;
};

// Runs every machine once a frame, in the order of their creation. Whoever creates a machine holds it, and the machine
// holds its states; one that is let go without DestroyFsm just stops.
class FsmModule final : public FrameworkModule {
public:
    FsmModule() : FrameworkModule(ModuleKind::StateMachines) {}

    // `States` is a braced list or a vector of pooled states. The name is for messages, and need not be unique.
    template <class T, class States = std::initializer_list<Pooled<FsmState<T>>>>
    [[nodiscard]] Pooled<Fsm<T>> CreateFsm(std::string_view name, T& owner, const States& states) {
        Pooled<Fsm<T>> fsm = ReferencePool::Acquire<Fsm<T>>();
        fsm->owner_ = &owner;
        fsm->states_.assign(states.begin(), states.end());
        List(*fsm, name);
        for (const auto& state : fsm->states_) state->OnInit(*fsm);
        return fsm;
    }
    // Leaves the current state, destroys the states and empties `fsm`. Nothing when it is empty.
    template <class T>
    void DestroyFsm(Pooled<Fsm<T>>& fsm) {
        if (const Pooled<Fsm<T>> doomed = std::move(fsm)) doomed->Destroy();
    }

    int Count() const { return machines_.Size(); }

private:
    friend class FsmBase;

    void List(FsmBase& fsm, std::string_view name);
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    ActiveList<FsmBase> machines_;
};

}  // namespace Orvane
