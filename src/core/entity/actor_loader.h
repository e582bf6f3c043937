#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/ordered_map.h"
#include "platform/framework/actor.h"

namespace Orvane {

// What the entity loader and the item loader share: one owner's requests by serial id, each with its callback, and
// what they have shown. T is Entity or Item.
template <class T>
class ActorLoader : public Reference {
public:
    using Callback = std::function<void(T&)>;

    // Forgets everything and hides nothing.
    void Clear() override {
        requests_.Clear();
        shown_.Clear();
    }

protected:
    // From null, or from something that takes the T or its logic.
    template <class Logic, class Given>
    static Callback CallbackFor(Given callback) {
        if constexpr (std::is_convertible_v<Given, Callback>)
            return callback;
        else
            return [callback = std::move(callback)](T& shown) mutable { callback(*shown.template Logic<Logic>()); };
    }

    void Await(int serialId, Callback onShowSuccess) {
        if (requests_.Contains(serialId)) throw std::invalid_argument("The serial id is in use already.");
        requests_.Set(serialId, std::move(onShowSuccess));
    }
    // `shown` is null when it was hidden before the news of its show arrived. False for a request of someone else's.
    bool Arrive(int serialId, T* shown) {
        Callback* waiting = requests_.Find(serialId);
        if (!waiting) return false;
        if (!shown) return requests_.Remove(serialId);
        shown_.Set(serialId, shown);
        // The callback may hide what it is given, or let go of this loader.
        const Pooled<Reference> keep(this);
        if (const Callback callback = std::exchange(*waiting, nullptr)) callback(*shown);
        return true;
    }
    T* Find(int serialId) const { return shown_.ValueOr(serialId).Get(); }
    // False when it was not requested here.
    bool Forget(int serialId) {
        shown_.Remove(serialId);
        return requests_.Remove(serialId);
    }

    std::string ownerName_;
    OrderedMap<int, Callback> requests_;  // loading and shown alike
    OrderedMap<int, Ref<T>> shown_;
};

}  // namespace Orvane
