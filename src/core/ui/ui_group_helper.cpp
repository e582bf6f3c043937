/*
 * Sorts a group's canvas at 100 times its depth, so depth 3 gives 300, the base that UIFormBase
 * also counts from.
 */
#include "core/ui/ui_group_helper.h"

#include "platform/engine/rect_transform.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

void UIGroupHelper::OnCreate() {
    Object().EnsureRectangle().Stretch();
    canvas_ = &Object().GetOrAdd<Canvas>();
    canvas_->overrideSorting = true;
}

void UIGroupHelper::SetDepth(int depth) { canvas_->sortingOrder = DepthFactor * depth; }

}  // namespace Orvane
