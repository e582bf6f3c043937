#include "battle/units/objects/entity_effect.h"

#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "platform/engine/animator.h"
#include "platform/engine/text/world_text.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {

void EntityEffect::OnInit(const Parcel& userData) {
    BattleEntity::OnInit(userData);
    effectSkeleton = &Object().Require<SkeletonRenderer>("effect_skeleton");
}

void EntityEffect::Begin() {
    effectSkeleton->Play("effect").OnComplete(this, [this](const TrackEntry&) { HideSelf(); });
}

void EntityEffect::SetClockRate(float rate) { effectSkeleton->timeScale = rate; }

void EntityNumberWords::OnInit(const Parcel& userData) {
    BattleEntity::OnInit(userData);
    animator = &Object().Require<Animator>("Animator");
    numberText = &Object().Require<WorldText>("Animator/number_text");
}

void EntityNumberWords::Begin() {
    constexpr float kSecondsShown = 1.5f, kViewMargin = 3;
    SetPaused(levelControl->pause);
    lastDuration = kSecondsShown;
    // Most blows land far from the view, which cannot get there before their numbers have faded.
    const bool mayBeSeen = CameraControl::IsPosInCamera(Position(), kViewMargin);
    animator->Object().SetActive(mayBeSeen);
    if (!mayBeSeen) return;
    numberText->SetText(Data().NumberText);
    numberText->SetColor(Data().TextColor);
    // The numbers of one fight fan out, so that they can be told apart.
    constexpr std::string_view kWays[] = {"up", "far_left", "right", "left", "far_right"};
    animator->Play(kWays[Id() % std::size(kWays)]);
}

void EntityNumberWords::Advance(float seconds) {
    if ((lastDuration -= seconds) <= 0) HideSelf();
}

void EntityNumberWords::SetClockRate(float rate) { animator->speed = rate; }

}  // namespace Orvane
