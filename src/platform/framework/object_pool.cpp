/*
 * Lends out scene objects and takes them back, and from time to time disposes of the idle ones. An
 * entry is made in use by Register, joins its asset's idle list at Unspawn and leaves it at Spawn
 * or Drop. The lists point into entries_, and entries point at lists in idle_, so neither map may
 * move its values.
 */
#include "platform/framework/object_pool.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {

ObjectPool::ObjectPool(std::string name, PoolSettings settings)
    : FrameworkModule(ModuleKind::Pools), settings(settings), name_(std::move(name)) {}

void ObjectPool::Register(const std::string& assetName, SceneObject& object, std::function<void()> release) {
    // An object that was destroyed behind the pool's back may have left its address here.
    if (Entry* stale = entries_.Find(&object)) Drop(*stale);
    entries_.Set(&object, {&object, &object, &idle_[assetName], std::move(release)});
}

SceneObject* ObjectPool::Spawn(const std::string& assetName) {
    IdleList* idle = idle_.Find(assetName);
    while (idle && !idle->empty()) {
        Entry& entry = *idle->back();
        // The latest returned goes out first, which leaves the others to age towards expireTime.
        idle->pop_back();
        // Set before the object is checked, as the entry is off its list already and Drop must not
        // look for it there.
        entry.inUse = true;
        if (entry.object) return entry.object.Get();
        Drop(entry);
    }
    return nullptr;
}

void ObjectPool::Unspawn(const SceneObject& object) {
    Entry& entry = At(object);
    // A second return changes nothing; listed twice, the object could go to two users.
    if (!std::exchange(entry.inUse, false)) return;
    entry.idleSince = Time::Elapsed();
    entry.idleList->push_back(&entry);
}

void ObjectPool::Release() {
    sinceRelease_ = 0;
    std::vector<Entry*> candidates;
    for (auto& [key, entry] : entries_) {
        // An entry whose object was destroyed elsewhere is dropped even if it is in use or locked.
        if (entry.object && (entry.inUse || entry.locked)) continue;
        if (!entry.object || Time::Elapsed() - entry.idleSince >= settings.expireTime)
            Drop(entry);
        else
            candidates.push_back(&entry);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Entry* a, const Entry* b) {
        return std::tie(a->priority, a->idleSince) < std::tie(b->priority, b->idleSince);
    });
    // With a capacity of 16, 20 entries and 6 candidates, the first four go. With 18 in use and 2
    // idle, both go and 18 stay.
    for (Entry* entry : candidates)
        if (Count() > settings.capacity) Drop(*entry);
}

void ObjectPool::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    sinceRelease_ += realElapseSeconds;
    if (sinceRelease_ >= settings.autoReleaseInterval) Release();
}

ObjectPool::Entry& ObjectPool::At(const SceneObject& object) {
    Entry* entry = entries_.Find(&object);
    if (!entry) throw FrameworkException("Object '{0}' is not in pool '{1}'.", object.Name(), name_);
    return *entry;
}

void ObjectPool::Drop(Entry& entry) {
    if (!entry.inUse) std::erase(*entry.idleList, &entry);
    // Moved out first, because Remove destroys the entry; it runs last, when the pool no longer
    // knows the object.
    const std::function<void()> release = std::move(entry.release);
    entries_.Remove(entry.key);
    release();
}

ObjectPool& ObjectPoolManager::CreateObjectPool(std::string name, PoolSettings settings) {
    return *pools_.emplace_back(std::make_unique<ObjectPool>(std::move(name), settings));
}

}  // namespace Orvane
