#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/base/remembered_cast.h"
#include "platform/framework/reference_pool.h"

namespace Orvane {

// The user data of a request, which the framework hands back untouched: nothing, a pooled record, which it holds (an
// entity's payload, a form's parameter), or a pointer to any object, which it does not (usually `this`, to tell one's
// own answer from those of others).
class Parcel {
public:
    Parcel() = default;
    Parcel(std::nullptr_t) {}
    template <class T>
    Parcel(const Pooled<T>& record) : record_(record), address_(AddressOf(record.Get())) {}
    template <class T>
    Parcel(T* object) : address_(AddressOf(object)), object_(object), type_(&typeid(T)) {}

    explicit operator bool() const { return address_; }
    // Whether it is this very object.
    template <class T>
    bool Is(const T* object) const {
        return address_ == AddressOf(object);
    }
    // Null when it is something else. A record is found as any of its bases, a pointer only as the type it was given.
    template <class T>
    T* As() const {
        if (record_) return RememberedCast<T>(record_.Get());
        return type_ && *type_ == typeid(T) ? static_cast<T*>(object_) : nullptr;
    }
    // The record, to keep; empty when it is something else.
    template <class T>
    Pooled<T> Hold() const {
        return Pooled<T>(RememberedCast<T>(record_.Get()));
    }

private:
    template <class T>
    static const void* AddressOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(object);
        else
            return object;
    }

    Pooled<Reference> record_;
    const void* address_ = nullptr;
    void* object_ = nullptr;
    const std::type_info* type_ = nullptr;
};

}  // namespace Orvane
