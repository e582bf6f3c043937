#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/engine/component.h"
#include "platform/tween/tween.h"

namespace Orvane {

// The battle's camera. It follows the player's main hero within the map, zooms with the size of the army, and reads
// the drag that steers it. Its moves run on frame time.
class CameraControl final : public Component {
public:
    // Entering or leaving battle mode ends every move and the drag; leaving also drops the target.
    void ChangeCameraState(bool inBattle);
    // The size of the area, around the origin, that the view stays inside.
    void SetCameraMoveEdge(float width, float height) { cameraEdgeSize = {width, height}; }
    // Jumps to its first target, and glides to any later one.
    void SetTarget(SceneObject& newTarget);
    void SetSizeByPlayerRadius(float radius);
    // Pans to a point, stays for `duration` with a call at each end of the stay, and pans back.
    void DoGuideCameraMove(Vector2 targetPos, float duration, std::function<void()> actionInDuration,
                           std::function<void()> actionAfterDuration);
    // Leaves battle mode and adds a zoom to the sequence.
    void DoBattleEndCameraMove(const Sequence& sequence);
    // Ends the drag and ignores the rest of the press.
    void StopCatch();

    static bool IsPosInCamera(Vector2 pos);
    // With the view widened by `range` on every side.
    static bool IsPosInCamera(Vector2 pos, float range);

    bool isInBattle = false;
    bool isCatch = false;  // a drag is under way
    // In screen pixels: where the drag began, and how far it has got from there.
    Vector2 touchBeginPos, movePoint;

private:
    void OnStart() override;
    void OnFrame(float seconds) override;
    void ReadDrag();
    void EndDrag();
    Vector2 Clamped(Vector2 point) const;
    Tween Zoom(float size, float seconds);

    bool isInGuide = false;
    bool touchUI = false;  // the press began on a widget
    Ref<SceneObject> target;
    Vector2 cameraEdgeSize{30, 30};
    Lifetime moves_;
    Tween glide_, zoom_;
};

}  // namespace Orvane
