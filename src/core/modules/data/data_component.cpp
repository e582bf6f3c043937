/*
 * Turns the scene's list of class names into data objects in the data module. Read fills the list
 * through Parse, and OnStart then creates, adds and initialises them.
 */
#include "core/modules/data/data_component.h"

#include "platform/base/log.h"
#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(DataComponent);

DataComponent& GameEntry::Data() { return Get<DataComponent>(); }

void Parse(const DataNode& node, DataComponent::Entry& entry) {
    node.AllowOnly({"enable", "dataTypeName"});
    entry = {node.Get("enable", true), node.At("dataTypeName").Text()};
}

void DataComponent::Read(Fields& fields) { fields.Read("dataItems", dataItems); }

void DataComponent::OnStart() {
    if (dataItems.empty()) return;
    // All are created before the first is added, so one unknown name leaves the module without any
    // of them and nothing is initialised.
    std::vector<std::unique_ptr<Data>> created;
    for (const Entry& entry : dataItems) {
        created.push_back(MakeData(entry.dataTypeName));
        if (!created.back()) return Log::Error("Can not find data type '{0}'.", entry.dataTypeName);
    }
    // A class listed twice throws here, at its second object.
    for (std::unique_ptr<Data>& data : created) AddData(std::move(data));
    InitAllData();
}

}  // namespace Orvane
