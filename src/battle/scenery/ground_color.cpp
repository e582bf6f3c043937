/*
 * Swaps the main camera's background for its own colour, trying each frame until there is such a
 * camera, and puts the former background back when disabled.
 */
#include "battle/scenery/ground_color.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/camera.h"

namespace Orvane {

ORVANE_COMPONENT(GroundColor);

void GroundColor::Read(Fields& fields) { fields.Require("color", color); }

void GroundColor::Paint() {
    if (camera_ || !Camera::Main()) return;
    camera_ = Camera::Main();
    formerBackground_ = camera_->background;
    camera_->background = color;
}

void GroundColor::OnDisable() {
    if (camera_) camera_->background = formerBackground_;
    camera_ = nullptr;
}

}  // namespace Orvane
