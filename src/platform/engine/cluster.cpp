#include "platform/engine/cluster.h"

#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace Orvane {
namespace {

// The child of `above` that holds the object, which may be that child; null when the object does not lie below it.
const SceneObject* PlaceBelow(const SceneObject& above, const SceneObject& object) {
    const SceneObject* child = &object;
    while (child && child->Parent() != &above) child = child->Parent();
    return child;
}

}  // namespace

ORVANE_COMPONENT(Cluster);

void Cluster::Read(Fields& fields) { fields.Read("margin", margin); }

ClusterSeat::ClusterSeat(const Cluster& cluster, const SceneObject& place)
    : cluster_(const_cast<Cluster*>(&cluster)),
      place_(&place),
      scene_(&Service<Scene>()),
      parentChanges_(scene_->ParentChanges()) {}

std::unique_ptr<ClusterSeat> ClusterSeat::Find(const SceneObject& object) {
    const Cluster* cluster = object.Parent() ? object.Parent()->GetInParents<Cluster>() : nullptr;
    if (!cluster) return nullptr;
    return std::unique_ptr<ClusterSeat>(new ClusterSeat(*cluster, *PlaceBelow(cluster->Object(), object)));
}

const SceneObject* ClusterSeat::Place(const SceneObject& object) {
    const Cluster* cluster = cluster_.Get();
    if (!cluster || !cluster->IsRunning()) return nullptr;
    // Only a change of parents can take it out from below the cluster.
    if (parentChanges_ != scene_->ParentChanges()) {
        place_ = PlaceBelow(cluster->Object(), object);
        parentChanges_ = scene_->ParentChanges();
    }
    return place_;
}

// The place's world is composed from above and its parts' from below.
Rect ClusterSeat::BoxAround(const SceneObject& place) const {
    const Cluster* cluster = cluster_.Get();
    const Affine toWorld = cluster->Object().LocalToWorld();
    const Vector2 centre = toWorld.Point(place.LocalPosition());
    const Vector2 reach = Vector2{std::abs(toWorld.xAxis.x) + std::abs(toWorld.yAxis.x),
                                  std::abs(toWorld.xAxis.y) + std::abs(toWorld.yAxis.y)} *
                          cluster->margin;
    // The rounding scales with how far from the origin the place is, not with the margin.
    const Rect point = SceneObject::GrownByRounding({centre.x, centre.y, 0, 0});
    return Rect::Between(point.Min() - reach, point.Max() + reach);
}

}  // namespace Orvane
