#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_entry.h"
#include "core/modules/data/data_manager.h"

namespace Orvane {

struct DataNode;

// The game's way to the data module, as GameEntry::Data(). When it starts it creates and initialises the data classes
// that the start scene lists, in that order:
//     DataComponent: {dataItems: [{dataTypeName: Orvane.Data.DataAssetsPath}, ...]}
class DataComponent final : public Component {
public:
    struct Entry {
        bool enable = true;  // for the designer's eye; the class is created either way
        std::string dataTypeName;
    };

    std::vector<Entry> dataItems;

    int DataCount() const { return Module().DataCount(); }
    template <class T>
    T& GetData() const {
        return Module().GetData<T>();
    }
    Data* GetData(std::string_view name) const { return Module().GetData(name); }
    template <class T>
    bool HasData() const {
        return Module().HasData<T>();
    }
    bool HasData(std::string_view name) const { return Module().HasData(name); }
    std::vector<Data*> GetAllData() const { return Module().GetAllData(); }
    void GetAllData(std::vector<Data*>& result) const { Module().GetAllData(result); }

    template <class T>
    T& AddData() {
        return Module().AddData<T>();
    }
    Data& AddData(std::unique_ptr<Data> data) { return Module().AddData(std::move(data)); }
    template <class T>
    std::unique_ptr<Data> RemoveData() {
        return Module().RemoveData<T>();
    }
    std::unique_ptr<Data> RemoveData(Data& data) { return Module().RemoveData(data); }

    void InitAllData() { Module().InitAllData(); }
    void PreLoadAllData() { Module().PreLoadAllData(); }
    void LoadAllData() { Module().LoadAllData(); }
    void UnLoadAllData() { Module().UnLoadAllData(); }

    void Read(Fields& fields) override;

private:
    static IDataManager& Module() { return Service<DataManager>(); }
    void OnStart() override;
};

void Parse(const DataNode& node, DataComponent::Entry& entry);

// Short for GameEntry::Data().GetData<T>().
template <class T>
T& GetData() {
    return Service<DataManager>().GetData<T>();
}

}  // namespace Orvane
