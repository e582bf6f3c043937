#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/engine/component.h"

namespace Orvane {

class Scene;
class SceneObject;

// Vouches that all that lies below each of its object's children is drawn, and can be touched, within `margin` of
// that child's place, in its own space, however it moves there: one side of the poison, whose children are hundreds of
// drifting puffs. Whether a puff is far from the camera or from every unit is then told from its place alone, without
// composing the world of each of its parts.
class Cluster final : public Component {
public:
    float margin = 0;

    void Read(Fields& fields) override;
};

// What a renderer, a trigger or an animator keeps of the cluster that it lies in, found when it is enabled.
class ClusterSeat {
public:
    // Null when the object lies in none.
    static std::unique_ptr<ClusterSeat> Find(const SceneObject& object);

    // An upright box in the world that surely holds all that `object`, the one it was found for, draws and can be
    // touched by; nothing once it no longer lies in the cluster.
    std::optional<Rect> Box(const SceneObject& object) {
        const SceneObject* place = Place(object);
        return place ? std::optional(BoxAround(*place)) : std::nullopt;
    }
    // The two halves of that. The place is the cluster's child that holds the object, the same for all its parts.
    const SceneObject* Place(const SceneObject& object);
    Rect BoxAround(const SceneObject& place) const;

private:
    ClusterSeat(const Cluster& cluster, const SceneObject& place);

    Ref<Cluster> cluster_;
    const SceneObject* place_;  // the cluster's child that holds the object
    const Scene* scene_;        // whose count of parent changes tells when to find the place again
    std::uint32_t parentChanges_;
};

}  // namespace Orvane
