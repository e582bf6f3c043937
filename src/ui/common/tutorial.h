#pragma once

#include <string>

#include "core/enums.h"
#include "platform/base/math.h"

namespace Orvane {
class SceneObject;
}

// The tutorial as forms use it: the pointing finger with its mask, and the speech bubble.
namespace Orvane::Tutorial {

bool IsDue(GuideStep step);

// Soon afterwards only the target takes taps, until the pointer is hidden or the target is hidden or destroyed.
void PointAt(SceneObject& target, GuideStep step);
// The widget under the finger, or the covered one that it is waiting for; otherwise null.
SceneObject* PointedAt();
// Also cancels a PointAt that has not shown yet, so hide before pointing at the next thing. The id is the step of the
// tutorial battle that this completes.
void HidePointer(int finishedGuideId = 0);

// The place counts from the middle of the screen's lower edge. These two do nothing until the bubble's form is open.
void ShowDialogue(const std::string& text, Vector2 place);
void HideDialogue();

// For a step that has nothing to point at: the pointer, the mask and the bubble all go.
void LetGo();

}  // namespace Orvane::Tutorial
