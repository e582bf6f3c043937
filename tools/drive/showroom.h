#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace Orvane {
class Camera;
class DrawList;
class SceneObject;
}  // namespace Orvane

// For looking at content by itself.
namespace Orvane::Drive {

// The main camera; one over plain grass when the scene has none.
Camera& ShowroomCamera();
// Instantiates the template at PATH below content/templates/, moved by `offset`: on a canvas over all others when it
// has a rectangle, and otherwise in the world.
SceneObject& ShowTemplate(std::string_view path, Vector2 offset);
// Every sprite of the atlas whose name starts with `prefix`, with its name, size, box, pivot and border.
void DrawContactSheet(std::string_view atlas, std::string_view prefix, DrawList& list);
// A row of frames for each of the skeleton's animations, `zoom` pixels to one of its drawing. No skin means the first.
void DrawFrameStrips(std::string_view skeleton, std::string_view skin, float zoom, DrawList& list);

}  // namespace Orvane::Drive
