#pragma once

#include "platform/base/math.h"

namespace Orvane {

class Image;
class SceneObject;

namespace UIUtility {

// Rebuilds at once the layout of every active object with a content-size fitter, children before their parents.
void RefreshContentFitter(SceneObject* transform);
inline void RefreshContentFitters(SceneObject* transform) { RefreshContentFitter(transform); }

// Destroy every child, the last first: now, or at the end of the frame.
void DestroyImmediateContent(SceneObject& content);
void DestroyContent(SceneObject& content);

// Gives the icon its sprite's pivot, at the same local position. Its children stay where they are on screen unless
// `isChangeChildPos`.
void IconPosAdapt(Image& Icon, bool isChangeChildPos = false);

// Debug outlines, each a line renderer added to the object.
void DrawLine(SceneObject& gameObject, Vector2 startPos, Vector2 endPos, Color color);
void DrawRect(SceneObject& gameObject, Vector2 cornerA, Vector2 cornerB, Vector2 cornerC, Vector2 cornerD,
              bool isUseWorldSpace);
void DrawCircle(SceneObject& gameObject, Vector2 center, float radius);
// Around the main camera's view, enlarged by `range` on every side.
void DrawRectByCamera(float range);
// Turns an object on a canvas into a line between two points of its parent.
void DrawLine(SceneObject& line, Vector2 startPos, Vector2 endPos);

}  // namespace UIUtility

}  // namespace Orvane
