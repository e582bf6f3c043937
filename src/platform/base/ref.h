#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Orvane {

namespace Detail {
// The current generation of every slot. Slot 0 is never alive and slot 1 always is.
extern std::uint32_t* generations;
}  // namespace Detail

// The base of whatever a Ref or an Owner can point at. Main thread only. A copy is a new identity.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }

    // Begins a new life: every Ref and Owner taken so far reads empty, and all that they owned ends.
    void RenewRefs() { ++Detail::generations[slot_]; }

protected:
    ~Referable();

private:
    friend class Owner;
    std::uint32_t slot_;
};

// One life of a Referable. Handlers, tweens, routines and loads take one, usually as `this`, and end with it.
class Owner {
public:
    // Not alive.
    Owner() = default;
    Owner(const Referable* target) : slot_(target ? target->slot_ : 0), generation_(target ? Current() : 0) {}
    Owner(const Referable& target) : Owner(&target) {}
    // For what only its holder ends.
    static Owner Forever() {
        Owner owner;
        owner.slot_ = 1;
        return owner;
    }

    bool IsAlive() const { return Current() == generation_; }
    bool operator==(const Owner&) const = default;

private:
    std::uint32_t Current() const { return Detail::generations[slot_]; }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A bare Referable, for a span of time that is no object of its own: one battle, one showing of a cell.
class Lifetime final : public Referable {};

// A pointer that reads empty once its target is destroyed or recycled. T may be incomplete where it is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target) {}
    // For an interface that is not Referable itself: `life` is the object that implements it.
    Ref(T* target, Owner life) : target_(target), life_(life) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : target_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return life_.IsAlive(); }
    Owner Life() const { return life_; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Owner life_;
};

}  // namespace Orvane
