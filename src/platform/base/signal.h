#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/guard.h"
#include "platform/base/ref.h"

namespace Orvane {

// A list of handlers, each of which ends with its owner. Handlers may add, remove and emit while they run; one added
// meanwhile is first called after the emission ends. The signal itself must outlive the emission.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Owner owner, Handler handler) {
        Tidy();
        (emitting_ ? added_ : entries_).push_back({owner, std::move(handler)});
    }

    // Removes every handler of this owner.
    void Remove(Owner owner) {
        RemoveIf([owner](Owner other) { return other == owner; });
    }
    void Clear() {
        RemoveIf([](Owner) { return true; });
    }
    bool IsEmpty() const { return entries_.empty() && added_.empty(); }

    void Emit(Args... args) {
        if (entries_.empty()) return;
        ++emitting_;
        for (Entry& entry : entries_)
            if (entry.owner.IsAlive()) Guarded("a handler", [&] { entry.handler(args...); });
        --emitting_;
        Tidy();
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    template <class Test>
    void RemoveIf(Test test) {
        for (std::vector<Entry>* list : {&entries_, &added_})
            for (Entry& entry : *list)
                if (test(entry.owner)) entry.owner = {};
        Tidy();
    }

    void Tidy() {
        if (emitting_) return;
        for (Entry& entry : added_) entries_.push_back(std::move(entry));
        added_.clear();
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    }

    std::vector<Entry> entries_, added_;
    int emitting_ = 0;
};

}  // namespace Orvane
