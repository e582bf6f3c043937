/*
 * Running cameras stand in one shared list in the order they were enabled, and Main takes its
 * last. The view and the mappings are computed from the object's position and the screen at each
 * call.
 */
#include "platform/engine/render/camera.h"

#include "platform/engine/fields.h"
#include "platform/engine/screen.h"

namespace Orvane {
namespace {

struct Cameras {
    std::vector<Camera*> running;
};

}  // namespace

ORVANE_COMPONENT(Camera);

Camera* Camera::Main() {
    const std::vector<Camera*>& running = Service<Cameras>().running;
    return running.empty() ? nullptr : running.back();
}

Rect Camera::View() const {
    return Rect::Around(Object().Position(), Vector2{Screen::Aspect(), 1} * (2 * orthographicSize));
}

Affine Camera::WorldToScreen() const {
    // Pixels per world unit: a screen 1000 high with orthographicSize 5 gives 100.
    const float scale = Screen::Height() / (2 * orthographicSize);
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - Object().Position() * scale};
}

Vector2 Camera::WorldToViewportPoint(Vector2 point) const {
    const Rect view = View();
    return {(point.x - view.x) / view.width, (point.y - view.y) / view.height};
}

void Camera::Read(Fields& fields) {
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("background", background);
}

void Camera::OnEnable() { Service<Cameras>().running.push_back(this); }

// Erasing keeps the order of the rest, so the camera enabled before a disabled last one becomes
// Main.
void Camera::OnDisable() { std::erase(Service<Cameras>().running, this); }

}  // namespace Orvane
