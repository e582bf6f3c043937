#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/framework/object_pool.h"

namespace Orvane {

class ItemHelper;
struct DataNode;

// Sets the item module up from the start scene, with its helper, its root and its first groups, and passes the module's
// events on to the event bus. The operations are those of ItemManager, through GameEntry::Item().
class ItemComponent final : public Component {
public:
    struct Group {
        std::string name;
        PoolSettings settings;
    };

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void PassOnEvents();

    bool enableShowItemUpdateEvent_ = false, enableShowItemDependencyAssetEvent_ = false;
    SceneObject* instanceRoot_ = nullptr;
    ItemHelper* customItemHelper_ = nullptr;
    std::vector<Group> itemGroups_;
};

void Parse(const DataNode& node, ItemComponent::Group& group);

}  // namespace Orvane
