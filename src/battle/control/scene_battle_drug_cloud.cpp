/*
 * Thins a cloud and its shadow when the first unit enters and restores them when the last one
 * leaves. The list of units inside decides, so one unit leaving does not darken the cloud over the
 * others.
 */
#include "battle/control/scene_battle_drug_cloud.h"

#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trigger.h"

namespace Orvane {
namespace {

constexpr float kThinnedAlpha = 0.5f;

bool IsUnit(const Trigger& trigger) { return trigger.Object().Tag() == "unit"; }

}  // namespace

ORVANE_COMPONENT(SceneBattleDrugCloud);

void SceneBattleDrugCloud::OnCreate() {
    cloud = &Object().Require<SpriteRenderer>("cloud");
    cloudShadow = &Object().Require<SpriteRenderer>("cloud/shadow");
}

void SceneBattleDrugCloud::OnTriggerEnter(Trigger& other) {
    if (!IsUnit(other) || std::find(colliders.begin(), colliders.end(), &other) != colliders.end()) return;
    colliders.push_back(&other);
    SetAlpha(kThinnedAlpha);
}

void SceneBattleDrugCloud::OnTriggerLeave(Trigger& other) {
    if (!IsUnit(other)) return;
    // The stored pointers are compared but never followed.
    std::erase(colliders, &other);
    if (colliders.empty()) SetAlpha(1);
}

void SceneBattleDrugCloud::SetAlpha(float alpha) {
    cloud->SetAlpha(alpha);
    cloudShadow->SetAlpha(alpha);
}

}  // namespace Orvane
