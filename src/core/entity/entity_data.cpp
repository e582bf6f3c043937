/*
 * Fills and resets the pooled payload that tells a shown entity where to appear.
 */
#include "core/entity/entity_data.h"

namespace Orvane {

Pooled<EntityData> EntityData::Create(Vector3 position, Vector3 rotation, Vector3 scale, const Parcel& userData) {
    Pooled<EntityData> data = ReferencePool::Acquire<EntityData>();
    data->Position = position;
    data->Rotation = rotation;
    data->Scale = scale;
    data->userData = userData;
    return data;
}

void EntityData::Clear() {
    Position = Rotation = {};
    // One, not zero: a reused payload must start at normal size.
    Scale = {1, 1, 1};
    userData = {};
}

}  // namespace Orvane
