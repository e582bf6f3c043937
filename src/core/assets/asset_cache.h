/*
 * Keeps one entry per requested name, from the first request through loading and arrival to
 * unloading. Load and Share both go through Request, which starts the resource load once, and the
 * load's callback fills the entry and then tells those who wait. Entries are never removed, so a
 * name stays known after its asset has been unloaded.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/service.h"
#include "platform/base/signal.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/resources.h"

namespace Orvane {

// The assets of one kind that have been asked for, by short name; `pathOf` gives a name's full path.
template <class Asset, std::string (*pathOf)(std::string_view)>
class AssetCache final : public Referable {
public:
    using OnLoaded = std::function<void(const Asset&)>;

    static AssetCache& Get() { return Service<AssetCache>(); }

    // Throws when the name has been asked for before.
    void Load(std::string_view name, Owner owner, std::function<void()> onLoaded) {
        if (entries_.Contains(name)) throw FrameworkException("Asset '{0}' is already requested.", pathOf(name));
        Entry& entry = Request(name);
        if (onLoaded) entry.waiting.Add(owner, [onLoaded = std::move(onLoaded)](const Asset&) { onLoaded(); });
    }

    // Starts the load, or joins the one that has been started.
    void Share(std::string_view name, Owner owner, OnLoaded onLoaded) {
        Entry& entry = Request(name);
        if (!onLoaded) return;
        if (!entry.arrived)
            entry.waiting.Add(owner, std::move(onLoaded));
        else if (entry.asset && owner.IsAlive())
            onLoaded(*entry.asset);
    }

    // Also true before anything has been requested, so start the loads first and ask afterwards.
    bool IsPreloadReady() const { return awaited_ == 0; }

    const Asset* Find(std::string_view name) const {
        const std::unique_ptr<Entry>* entry = entries_.Find(name);
        return entry ? (*entry)->asset : nullptr;
    }

    void Unload(std::string_view name) {
        // Find gives null for a name that is unknown, still loading or already unloaded, and then
        // nothing happens.
        if (Find(name)) Service<Resources>().UnloadAsset(std::exchange(entries_.At(name)->asset, nullptr));
    }

private:
    struct Entry {
        std::string name;
        // Stays true after an unload. It tells an unloaded entry from a loading one, as both have
        // a null asset; Share lets the callback drop for the first and queues it for the second.
        bool arrived = false;
        const Asset* asset = nullptr;
        Signal<const Asset&> waiting;
    };

    Entry& Request(std::string_view name) {
        if (const std::unique_ptr<Entry>* known = entries_.Find(name)) return **known;
        auto added = std::make_unique<Entry>();
        Entry& entry = *added;
        entry.name = name;
        // The key must view the entry's own copy of the name, since the caller's text may not
        // outlive the call. The entry lives on the heap, so its address holds for the key and for
        // the load's callback when the map grows.
        entries_.Set(entry.name, std::move(added));
        ++awaited_;
        Service<Resources>().LoadAsset<Asset>(this, pathOf(name), 0, [this, &entry](const Asset& asset) {
            // The entry and the count are brought up to date before anyone is told. A callback can
            // therefore look the asset up, and a Share made from inside it is answered at once
            // instead of joining the list that is cleared below.
            entry.asset = &asset;
            entry.arrived = true;
            --awaited_;
            entry.waiting.Emit(asset);
            entry.waiting.Clear();
        });
        return entry;
    }

    OrderedMap<std::string_view, std::unique_ptr<Entry>> entries_;  // the keys point into the entries
    int awaited_ = 0;
};

}  // namespace Orvane
