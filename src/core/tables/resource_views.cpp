/*
 * Turns a group's pool row into settings for an object pool, with default settings for a group
 * without one.
 */
#include "core/tables/resource_views.h"

#include "platform/framework/object_pool.h"

namespace Orvane {

PoolSettings PooledGroupData::Settings() const {
    const PoolParamData* row = poolParamData;
    if (!row) return {};
    // The values are matched by position, so their order must follow the members of PoolSettings.
    return {row->InstanceAutoReleaseInterval, row->InstanceCapacity, row->InstanceExpireTime, row->InstancePriority};
}

}  // namespace Orvane
