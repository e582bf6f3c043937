#pragma once

#include <string_view>

#include "core/entity/belongings.h"
#include "core/ui/ui_behavior.h"
#include "platform/base/log.h"
#include "platform/engine/template.h"

namespace Orvane {

// The base of the components that forms fill their lists with. Its template lists UIBehavior before it. What it has
// subscribed to with `Subscribe` ends when it is disabled; an override of OnDisable calls the base.
class UICell : public Component, protected Belongings {
protected:
    UICell() : Belongings(static_cast<Component&>(*this)) {}

    // For OnCreate: `icon = Widgets().FindImage("icon")`.
    const UIBehavior& Widgets() const { return Object().GetOrAdd<UIBehavior>(); }

    void OnDisable() override { ReleaseBelongings(); }
};

inline constexpr std::string_view kMissingCellError = "MyError: 确少组件";

// The object's cell component; null, with the error, when it has none.
template <class Cell>
Cell* CellOf(SceneObject& object, std::string_view error = kMissingCellError) {
    Cell* cell = object.Get<Cell>();
    if (!cell) Log::Error(error);
    return cell;
}

// Adds a copy of the template as the list's last child. One that lacks the component stays there.
template <class Cell>
Cell* CreateCell(const Template& cellTemplate, SceneObject& list, std::string_view error = kMissingCellError) {
    return CellOf<Cell>(cellTemplate.Instantiate(&list), error);
}

}  // namespace Orvane
