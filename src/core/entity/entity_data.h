#pragma once

#include "platform/base/math.h"
#include "platform/framework/parcel.h"

namespace Orvane {

// The base of the payload that every show of an entity carries: where to put the object.
class EntityData : public Reference {
public:
    Vector3 Position;
    Vector3 Rotation;  // Euler degrees, as scene objects have them
    Vector3 Scale{1, 1, 1};
    Parcel userData;

    static Pooled<EntityData> Create(const Parcel& userData = {}) { return Create({}, userData); }
    static Pooled<EntityData> Create(Vector3 position, const Parcel& userData) {
        return Create(position, {}, userData);
    }
    static Pooled<EntityData> Create(Vector3 position, Vector3 rotation, const Parcel& userData) {
        return Create(position, rotation, {1, 1, 1}, userData);
    }
    static Pooled<EntityData> Create(Vector3 position, Vector3 rotation, Vector3 scale, const Parcel& userData);

    void Clear() override;
};

}  // namespace Orvane
