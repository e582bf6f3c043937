#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/framework/module.h"

namespace Orvane {

class SceneObject;

struct PoolSettings {
    float autoReleaseInterval = 60;  // seconds between two releases of idle objects
    int capacity = 16;               // how many objects a release leaves, those in use included
    float expireTime = 60;           // seconds of idleness after which an object is released whatever the capacity
    int priority = 0;
};

// Keeps idle scene objects for reuse under the name of their asset, each with one user at a time. Between two releases
// it grows as needed, so that a burst of shows and hides costs no copies.
class ObjectPool final : public FrameworkModule {
public:
    ObjectPool(std::string name, PoolSettings settings);

    PoolSettings settings;

    const std::string& Name() const { return name_; }
    int Count() const { return entries_.Size(); }

    // Takes in an object that is in use. `release` disposes of it when the pool lets it go.
    void Register(const std::string& assetName, SceneObject& object, std::function<void()> release);
    // An idle object of that asset, now in use; null when there is none.
    SceneObject* Spawn(const std::string& assetName);
    // These throw for an object that is not of this pool.
    void Unspawn(const SceneObject& object);
    // A locked object is never released.
    void SetLocked(const SceneObject& object, bool locked) { At(object).locked = locked; }
    // Lower priorities are released first.
    void SetPriority(const SceneObject& object, int priority) { At(object).priority = priority; }

    // Lets go of the idle objects that have expired, and then of as many as exceed the capacity.
    void Release();

private:
    struct Entry;
    using IdleList = std::vector<Entry*>;
    struct Entry {
        const SceneObject* key = nullptr;
        Ref<SceneObject> object;
        IdleList* idleList = nullptr;
        std::function<void()> release;
        double idleSince = 0;
        int priority = 0;
        bool inUse = true, locked = false;
    };

    void Update(float elapseSeconds, float realElapseSeconds) override;
    Entry& At(const SceneObject& object);
    void Drop(Entry& entry);

    std::string name_;
    OrderedMap<const SceneObject*, Entry> entries_;
    OrderedMap<std::string, IdleList> idle_;
    float sinceRelease_ = 0;
};

// Owns the pools of the running game, which last until it ends.
class ObjectPoolManager {
public:
    ObjectPool& CreateObjectPool(std::string name, PoolSettings settings = {});
    int Count() const { return static_cast<int>(pools_.size()); }

private:
    std::vector<std::unique_ptr<ObjectPool>> pools_;
};

}  // namespace Orvane
