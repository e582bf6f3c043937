/*
 * Greys a cell by swapping the material of its images, and cuts off a one-show cell's handlers
 * when it is disabled.
 */
#include "ui/common/cell.h"

#include "core/assets/asset_caches.h"
#include "platform/widgets/image.h"

namespace Orvane {

void UICell::SetGrey(bool grey) {
    // Null also removes a material that an image had before it was greyed.
    const Material* look = grey ? MaterialLoadManage::Material("UIGray") : nullptr;
    Object().Walk([look](SceneObject& object) {
        if (Image* image = object.Get<Image>()) image->material = look;
    });
}

void UIOneShowCell::OnDisable() {
    UICell::OnDisable();
    RenewRefs();
}

}  // namespace Orvane
