/*
 * Places two kinds of marker on the map. The guide circle records its id with the level when it is
 * shown with the right payload; the fallen hero's marker moves by its side's input and is then
 * drawn towards the main hero.
 */
#include "battle/units/objects/entity_markers.h"

#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {
namespace {

// The marker is steered by this much time in every frame, however long the frame is.
constexpr float kSteeringStep = 0.02f;
constexpr float kFollowDistance = 1.5f;

}  // namespace

void EntityGuideCircle::OnShow(const Parcel& userData) {
    EntityLogicWithLevelControl::OnShow(userData);
    if (!userData.As<EntityDataEffect>()) return ReportWrongPayload("GuideCircle");
    levelControl->CurrentGuideCircleId = Id();
}

EntityUnitLogicBase* EntityDeathHero::GetMainHero() const {
    const Side* side = levelControl->FindSide(Data().side);
    // When the fallen hero was itself the main one there is nobody to follow, and only the input
    // moves the marker.
    return side && side->MainCampId != Data().HeroId ? side->MainHero() : nullptr;
}

void EntityDeathHero::Advance(float seconds) {
    const Side* side = levelControl->FindSide(Data().side);
    if (!side) return;
    Vector2 position = Position();
    if (const Vector2 input = levelControl->dicSideInput.ValueOr(side->SideId); !input.IsZero())
        position = levelControl->KeepOnMap(position + input.Normalized() * side->SideMoveSpeed * kSteeringStep);
    if (const EntityUnitLogicBase* hero = GetMainHero()) {
        const Vector2 way = hero->Position() - position;
        // The pull grows with the distance: 3.5 away, a step of 0.1 seconds moves it 0.2 closer.
        // Nearer than the follow distance the factor is negative and pushes it back.
        position += way.Normalized() * seconds * (way.Length() - kFollowDistance);
    }
    Object().SetPosition(position);
}

}  // namespace Orvane
