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

    // Every image of the cell, hidden ones included.
    void SetGrey(bool grey);

    void OnDisable() override { ReleaseBelongings(); }
};

// A cell of a list that is filled anew whenever its form opens. Being disabled is its end: its buttons' handlers and
// whatever else has `this` as owner stop too.
class UIOneShowCell : public UICell {
protected:
    void OnDisable() override;
};

inline constexpr std::string_view kMissingCellError = "MyError: 确少组件";
inline constexpr std::string_view kMissingSlotCellError = "缺失UIEquipSlotCell组件";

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
