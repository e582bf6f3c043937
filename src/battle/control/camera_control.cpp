/*
 * Moves and sizes the main camera during a battle. In battle mode a frame first ends a released
 * drag, then puts the camera on its target and reads the pointer. Pans and zooms are tweens on one
 * shared lifetime, which a change of mode renews. Following and panning write the same position,
 * so a glide clears the target and a guide move holds the following back until it is over.
 */
#include "battle/control/camera_control.h"

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/pointer.h"

namespace Orvane {
namespace {

constexpr float kStartSize = 7.8f, kLeastSize = 3.3f;
constexpr float kPanSeconds = 0.5f, kZoomSeconds = 0.3f, kEndZoomSeconds = 0.5f;

// A view that is larger than the map is centred on it.
float ClampAxis(float position, float viewLength, float mapLength) {
    // A map 30 long and a view 10 long give a limit of 10, so the centre stays between -10 and 10.
    const float limit = std::max((mapLength - viewLength) / 2, 0.f);
    return std::clamp(position, -limit, limit);
}

}  // namespace

ORVANE_COMPONENT(CameraControl);

void CameraControl::OnStart() { SceneObject::Create("AudioListener", &Object()).Add<AudioListener>(); }

void CameraControl::ChangeCameraState(bool inBattle) {
    isInBattle = inBattle;
    isInGuide = false;
    moves_.RenewRefs();
    EndDrag();
    if (inBattle)
        Camera::Main()->orthographicSize = kStartSize;
    else
        target = nullptr;
}

void CameraControl::SetTarget(SceneObject& newTarget) {
    const Vector2 goal = Clamped(newTarget.Position());
    // During a glide there is no target either, so the second test keeps a target that comes then
    // from being jumped to.
    if (!target && !glide_.IsPlaying()) {
        target = &newTarget;
        return Object().SetPosition(goal);
    }
    target = nullptr;
    glide_.Kill();
    glide_ =
        Tween::Move(moves_, Object(), goal, kPanSeconds).OnComplete([this, next = Ref(&newTarget)] { target = next; });
}

void CameraControl::SetSizeByPlayerRadius(float radius) {
    // The power below 1 makes the view grow more slowly than the radius: 1 gives 6.24 and 4 gives
    // about 14.3. Below a radius of about 0.35 the least size holds.
    const float size = std::max(kLeastSize, 6.24f * std::pow(radius, 0.6f));
    // A recruit that arrives in the slow motion must not undo the closing zoom.
    if (!isInBattle || size == Camera::Main()->orthographicSize) return;
    zoom_.Kill();
    zoom_ = Zoom(size, kZoomSeconds);
}

Tween CameraControl::Zoom(float size, float seconds) {
    return Tween::Number(
        moves_, [] { return Camera::Main()->orthographicSize; },
        [](float value) { Camera::Main()->orthographicSize = value; }, size, seconds);
}

void CameraControl::DoGuideCameraMove(Vector2 targetPos, float duration, std::function<void()> actionInDuration,
                                      std::function<void()> actionAfterDuration) {
    isInGuide = true;
    movePoint = {};
    // The way back ends where the camera stands now, as its position is read while the sequence is
    // built, not when that step runs.
    Sequence(moves_)
        .Append(Tween::Move(moves_, Object(), targetPos, kPanSeconds))
        .Call(std::move(actionInDuration))
        .Wait(duration)
        .Call(std::move(actionAfterDuration))
        .Append(Tween::Move(moves_, Object(), Object().Position(), kPanSeconds))
        .Call([this] { isInGuide = false; });
}

void CameraControl::DoBattleEndCameraMove(const Sequence& sequence) {
    isInBattle = false;
    EndDrag();
    zoom_.Kill();
    sequence.Append(Zoom(Camera::Main()->orthographicSize / 2, kEndZoomSeconds));
}

void CameraControl::StopCatch() {
    // EndDrag clears `touchUI`, so the flag has to be raised after it; it then blocks new drags
    // until the next EndDrag.
    EndDrag();
    touchUI = true;
}

void CameraControl::EndDrag() {
    isCatch = touchUI = false;
    movePoint = {};
}

bool CameraControl::IsPosInCamera(Vector2 pos) { return Camera::Main()->View().Contains(pos); }

bool CameraControl::IsPosInCamera(Vector2 pos, float range) {
    const Rect view = Camera::Main()->View();
    const Vector2 offset = pos - view.Centre();
    return std::abs(offset.x) < view.width / 2 + range && std::abs(offset.y) < view.height / 2 + range;
}

void CameraControl::OnFrame(float /*seconds*/) {
    if (!isInBattle) return;
    // Comes before the guide test, so that a release during a guide move still ends the drag.
    if (!Input::IsHeld()) EndDrag();
    if (isInGuide) return;
    if (target) Object().SetPosition(Clamped(target->Position()));
    ReadDrag();
}

void CameraControl::ReadDrag() {
    if (Input::WasPressed() && Pointer::IsOverUI()) touchUI = true;
    if (Input::WasPressed() && !touchUI) {
        touchBeginPos = Input::Pointer();
        isCatch = true;
    }
    if (isCatch) movePoint = Input::Pointer() - touchBeginPos;
}

Vector2 CameraControl::Clamped(Vector2 point) const {
    const Rect view = Camera::Main()->View();
    return {ClampAxis(point.x, view.width, cameraEdgeSize.x), ClampAxis(point.y, view.height, cameraEdgeSize.y)};
}

}  // namespace Orvane
