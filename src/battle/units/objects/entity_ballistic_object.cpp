/*
 * Flies a shot in a straight line and deals its damage at the end. The launch fixes the velocity
 * and the flight time once; each step then moves the shot and checks for contact or for the end of
 * that time. Either one leads to the same hit, which looks the target up again by id, as it may
 * have fallen on the way.
 */
#include "battle/units/objects/entity_ballistic_object.h"

#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"

namespace Orvane {

void EntityBallisticObject::OnInit(const Parcel& userData) {
    BattleEntity::OnInit(userData);
    ballisticSkeleton = &Object().Require("ballistic_skeleton");
    startPoint = ballisticSkeleton->Find("start_point");
    endPoint = ballisticSkeleton->Find("end_point");
}

// Without a target, or without any way to go, its flight is over at its first step.
void EntityBallisticObject::Begin() {
    velocity = {};
    allFlyTime = hasFlownTime = 0;
    const EntityUnitLogicBase* target = levelControl->allUnits.ValueOr(Data().TargetEntityId);
    if (!target) return;

    const bool pointed = startPoint && endPoint;
    // The turn of this instance's last flight must not move the tip from which this one is aimed.
    if (pointed) ballisticSkeleton->SetLocalAngle(0);
    const Vector2 way = target->HitPoint() - (pointed ? endPoint : ballisticSkeleton)->Position();
    // A way of 10 at speed 5 takes 2 seconds. With no speed the time stays 0, so the target is hit
    // at the first step.
    if (Data().Speed > 0) allFlyTime = way.Length() / Data().Speed;
    velocity = way.Normalized() * Data().Speed;
    // The picture's own direction runs from tail to tip in local coordinates, and the angle from
    // there to the way is the turn it needs.
    if (pointed)
        ballisticSkeleton->SetLocalAngle(SignedAngle(endPoint->LocalPosition() - startPoint->LocalPosition(), way));
}

void EntityBallisticObject::Advance(float seconds) {
    const Vector2 position = Position() + velocity * seconds;
    Object().SetPosition(position);
    const EntityUnitLogicBase* target = levelControl->allUnits.ValueOr(Data().TargetEntityId);
    const bool inBody = target && target->EdgeDistanceFrom(position) == 0;
    if (inBody || (hasFlownTime += seconds) >= allFlyTime) BallisticObjectHit();
}

void EntityBallisticObject::BallisticObjectHit() {
    const EntityDataBallisticObject& shot = Data();
    // If the target has fallen there is no damage, explosion or sound, and the shot just
    // disappears.
    if (EntityUnitLogicBase* target = levelControl->allUnits.ValueOr(shot.TargetEntityId)) {
        target->ReceiveDamage(shot.damageContext);
        if (shot.ExplodeOnHit) levelControl->ExplodeOnHit(shot.side, *target, shot.ExplodeArea, shot.damageContext);
        PlaySoundAt(shot.ballisticContext.HitSfx, shot.Position.XY());
    }
    HideSelf();
}

}  // namespace Orvane
