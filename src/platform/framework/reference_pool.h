#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/base/service.h"

namespace Orvane {

// A record that is reused in place of being freed: an event, a payload, a form parameter, a state.
class Reference : public Referable {
public:
    Reference() = default;
    Reference(const Reference&) = delete;
    virtual ~Reference() = default;

    // Called as it goes back to the pool. Its Refs end then too.
    virtual void Clear() {}

    // Whether it was acquired as a T; as cheap as comparing two pointers.
    template <class T>
    bool IsExactly() const {
        return recycle_ == &Recycle<T>;
    }

private:
    friend class ReferencePool;
    template <class T>
    friend class Pooled;

    template <class T>
    struct Spares : std::vector<std::unique_ptr<Reference>> {
        // A spare may hold records of its own kind, which come back while it is freed.
        ~Spares() {
            while (!empty()) {
                const std::unique_ptr<Reference> last = std::move(back());
                pop_back();
            }
        }
    };

    template <class T>
    static void Recycle(Reference* record) {
        std::unique_ptr<Reference> owned(record);
        record->RenewRefs();
        if (!FindService<Spares<T>>()) return;  // the game is ending
        record->Clear();
        Service<Spares<T>>().push_back(std::move(owned));
    }

    void (*recycle_)(Reference*) = nullptr;
    int holders_ = 0;
};

// A hold on a pooled record, which goes back to the pool when its last holder lets go: `record = nullptr` releases.
// T may be incomplete where it is only held.
template <class T>
class Pooled {
public:
    Pooled() = default;
    Pooled(std::nullptr_t) {}
    // One more hold on a record that came from the pool.
    explicit Pooled(T* record) : Pooled(record, record) {}
    Pooled(const Pooled& other) : Pooled(other.record_, other.counted_) {}
    Pooled(Pooled&& other) noexcept { Swap(other); }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Pooled(const Pooled<Derived>& other)
        : Pooled(other.Get()) {}
    ~Pooled() {
        if (counted_ && --counted_->holders_ == 0) counted_->recycle_(counted_);
    }
    Pooled& operator=(Pooled other) noexcept {
        Swap(other);
        return *this;
    }

    T* Get() const { return record_; }
    T* operator->() const { return record_; }
    T& operator*() const { return *record_; }
    explicit operator bool() const { return record_; }
    bool operator==(const Pooled& other) const { return record_ == other.record_; }

private:
    Pooled(T* record, Reference* counted) : record_(record), counted_(counted) {
        if (counted_) ++counted_->holders_;
    }
    void Swap(Pooled& other) {
        std::swap(record_, other.record_);
        std::swap(counted_, other.counted_);
    }

    T* record_ = nullptr;
    Reference* counted_ = nullptr;
};

class ReferencePool {
public:
    // A released T, as its Clear left it, or a new one.
    template <class T>
    static Pooled<T> Acquire() {
        auto& spares = Service<Reference::Spares<T>>();
        if (spares.empty()) spares.push_back(std::make_unique<T>());
        Reference* record = spares.back().release();
        spares.pop_back();
        record->recycle_ = &Reference::Recycle<T>;
        return Pooled<T>(static_cast<T*>(record));
    }

    template <class T>
    static int SpareCount() {
        return static_cast<int>(Service<Reference::Spares<T>>().size());
    }
};

}  // namespace Orvane
