#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/modules/data/data.h"
#include "platform/framework/module.h"

namespace Orvane {

// The data module: it owns one Data of each class, and steps them in order of priority, the highest first and equals as
// they were added. Shutdown goes the other way. Misuse throws a FrameworkException.
class IDataManager {
public:
    static constexpr int DefaultPriority = 0;

    virtual int DataCount() const = 0;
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
    void GetAllData(std::vector<Data*>& result) const { List(result); }

    template <class T>
    T& AddData(int priority = DefaultPriority) {
        return static_cast<T&>(AddData(std::make_unique<T>(), priority));
    }
    Data& AddData(std::unique_ptr<Data> data, int priority = DefaultPriority) { return Add(std::move(data), priority); }
    // Unloads it, shuts it down and hands it over.
    template <class T>
    std::unique_ptr<Data> RemoveData() {
        return RemoveData(Get(typeid(T)));
    }
    std::unique_ptr<Data> RemoveData(Data& data) { return Remove(data); }

    void InitAllData() { Step(&IData::Init); }
    void PreLoadAllData() { Step(&IData::Preload); }
    void LoadAllData() { Step(&IData::Load); }
    void UnLoadAllData() { Step(&IData::Unload); }

protected:
    ~IDataManager() = default;

    Data& Get(const std::type_info& type) const;

private:
    virtual Data* Find(const std::type_info& type) const = 0;
    virtual void List(std::vector<Data*>& result) const = 0;
    virtual Data& Add(std::unique_ptr<Data> data, int priority) = 0;
    virtual std::unique_ptr<Data> Remove(Data& data) = 0;
    virtual void Step(void (IData::*step)()) = 0;
};

// The running game's data module.
class DataManager final : public IDataManager, public FrameworkModule {
public:
    enum class DataStatus { None, Inited, Preloaded, Loaded, Unloaded };

    DataManager() : FrameworkModule(ModuleKind::Data) {}

    int DataCount() const override { return static_cast<int>(infos_.size()); }

private:
    struct DataInfo {
        const std::type_info* type;
        std::unique_ptr<Data> data;
        int Priority;
        DataStatus Status = DataStatus::None;  // stays so: all data go through a step together
    };

    Data* Find(const std::type_info& type) const override;
    void List(std::vector<Data*>& result) const override;
    Data& Add(std::unique_ptr<Data> data, int priority) override;
    std::unique_ptr<Data> Remove(Data& data) override;
    void Step(void (IData::*step)()) override;
    void Shutdown() override;
    // A step may add or remove data, so the passes walk this copy of the list.
    std::vector<Ref<Data>> Snapshot() const;

    std::vector<DataInfo> infos_;
};

}  // namespace Orvane
