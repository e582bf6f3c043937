/*
 * Reads the fields that graphics share, after ensuring a rectangle, and gives plain shading to
 * pictures without a material.
 */
#include "platform/widgets/graphic.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/material.h"

namespace Orvane {

void Graphic::Read(Fields& fields) {
    Object().EnsureRectangle();
    fields.Read("color", color);
    fields.Read("material", material);
    fields.Read("raycastTarget", raycastTarget);
}

Shading Graphic::PictureShading() const { return material ? material->ForPictures() : Shading{}; }

}  // namespace Orvane
