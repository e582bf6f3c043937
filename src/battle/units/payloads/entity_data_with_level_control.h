#pragma once

#include "core/entity/entity_data.h"

namespace Orvane {

class LevelControl;

// The base of the battle's payloads: the small records that tell a new entity what it is and where it stands. Each has
// a Create that sets all of its fields.
class EntityDataWithLevelControl : public EntityData {
public:
    LevelControl* levelControl = nullptr;

protected:
    template <class Payload>
    static Pooled<Payload> Acquire(LevelControl& levelControl, Vector2 position, Vector3 rotation = {}) {
        Pooled<Payload> payload = ReferencePool::Acquire<Payload>();
        payload->levelControl = &levelControl;
        payload->Position = Vector3(position);
        payload->Rotation = rotation;
        return payload;
    }
};

}  // namespace Orvane
