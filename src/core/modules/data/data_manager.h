#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/modules/data/data.h"
#include "platform/framework/module.h"

namespace Orvane {

// The data module: it owns one Data of each class, and steps them in order of priority, the highest first and equals as
// they were added. Shutdown goes the other way. Misuse throws a FrameworkException.
class DataManager final : public FrameworkModule {
public:
    static constexpr int DefaultPriority = 0;

    DataManager() : FrameworkModule(ModuleKind::Data) {}

    int DataCount() const { return static_cast<int>(infos_.size()); }
    template <class T>
    T& GetData() const {
        return static_cast<T&>(Get(typeid(T)));
    }
    // By full name; null when there is none.
    Data* GetData(std::string_view name) const;
    template <class T>
    bool HasData() const {
        return Find(typeid(T));
    }
    bool HasData(std::string_view name) const { return !name.empty() && GetData(name); }
    std::vector<Data*> GetAllData() const;
    void GetAllData(std::vector<Data*>& result) const { result = GetAllData(); }

    template <class T>
    T& AddData(int priority = DefaultPriority) {
        return static_cast<T&>(AddData(std::make_unique<T>(), priority));
    }
    Data& AddData(std::unique_ptr<Data> data, int priority = DefaultPriority);
    // Unloads it, shuts it down and hands it over.
    template <class T>
    std::unique_ptr<Data> RemoveData() {
        return RemoveData(Get(typeid(T)));
    }
    std::unique_ptr<Data> RemoveData(Data& data);

    void InitAllData() { Step(&Data::Init); }
    void PreLoadAllData() { Step(&Data::Preload); }
    void LoadAllData() { Step(&Data::Load); }
    void UnLoadAllData() { Step(&Data::Unload); }

private:
    struct DataInfo {
        const std::type_info* type;
        std::unique_ptr<Data> data;
        int Priority;
    };

    void Shutdown() override;
    Data* Find(const std::type_info& type) const;
    Data& Get(const std::type_info& type) const;
    // A step may add or remove data, so the passes walk this copy of the list.
    std::vector<Ref<Data>> Snapshot() const;
    void Step(void (Data::*step)());

    std::vector<DataInfo> infos_;
};

}  // namespace Orvane
