/*
 * Keeps the data objects in one list sorted by priority, which lookups, steps and shutdown all
 * walk. The public calls of IDataManager end in the private virtuals that DataManager implements
 * here. Passes go over a copy made of refs, so the list may change under them.
 */
#include "core/modules/data/data_manager.h"

#include <algorithm>

#include "core/util/type_utility.h"
#include "platform/base/guard.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {

Data* IDataManager::GetData(std::string_view name) const {
    if (name.empty()) throw FrameworkException("Param data name invaild.");
    for (Data* data : GetAllData())
        if (data->Name() == name) return data;
    return nullptr;
}

std::vector<Data*> IDataManager::GetAllData() const {
    std::vector<Data*> all;
    List(all);
    return all;
}

Data& IDataManager::Get(const std::type_info& type) const {
    Data* data = Find(type);
    if (!data) throw FrameworkException("Data Type '{0}' is not exist.", TypeUtility::ClassName(type));
    return *data;
}

void DataManager::List(std::vector<Data*>& result) const {
    result.clear();
    for (const DataInfo& info : infos_) result.push_back(info.data.get());
}

Data& DataManager::Add(std::unique_ptr<Data> data, int priority) {
    if (!data) throw FrameworkException("Can not add null data");
    Data& added = *data;
    const std::type_info& type = typeid(added);
    if (Find(type)) throw FrameworkException("Data Type '{0}' is already exist.", TypeUtility::ClassName(type));
    // Strictly lower, so that equals keep their order: with priorities 5, 0, 0 in the list, a new
    // 0 goes last and a new 3 goes between the 5 and the first 0.
    const auto isLower = [priority](const DataInfo& info) { return info.Priority < priority; };
    infos_.insert(std::find_if(infos_.begin(), infos_.end(), isLower), {&type, std::move(data), priority});
    return added;
}

std::unique_ptr<Data> DataManager::Remove(Data& data) {
    // Get throws when the class is not held at all; the comparison refuses a second object of a
    // class that is held.
    if (&Get(typeid(data)) != &data)
        throw FrameworkException("Data '{0}' is not the same instance.", TypeUtility::ClassName(typeid(data)));
    data.Unload();
    data.Shutdown();
    // The object may live on with the caller, so its old refs are ended here for a running pass to
    // skip it.
    data.RenewRefs();

    std::unique_ptr<Data> removed;
    // Searched for only now, because Unload and Shutdown may have changed the list. Moving the
    // pointer out leaves a null entry, which the next statement erases.
    for (DataInfo& info : infos_)
        if (info.data.get() == &data) removed = std::move(info.data);
    std::erase_if(infos_, [](const DataInfo& info) { return !info.data; });
    return removed;
}

void DataManager::Shutdown() {
    const std::vector<Ref<Data>> all = Snapshot();
    for (auto data = all.rbegin(); data != all.rend(); ++data)
        if (*data) Guarded((*data)->Name(), [&] { (*data)->Shutdown(); });
    // The objects are destroyed after the last Shutdown, so each can still reach the others during
    // its own.
    infos_.clear();
}

Data* DataManager::Find(const std::type_info& type) const {
    // The game is one program, in which a class has one type_info. Comparing addresses keeps this fit for every frame.
    for (const DataInfo& info : infos_)
        if (info.type == &type) return info.data.get();
    return nullptr;
}

std::vector<Ref<Data>> DataManager::Snapshot() const {
    const std::vector<Data*> all = GetAllData();
    return {all.begin(), all.end()};
}

// Data added during a step is not in the copy and misses that step; data removed meanwhile has a
// null ref.
void DataManager::Step(void (IData::*step)()) {
    for (const Ref<Data>& data : Snapshot())
        if (data) (*data.*step)();
}

}  // namespace Orvane
