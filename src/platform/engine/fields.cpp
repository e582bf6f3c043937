/*
 * Hands out a template's values by name, marks those that were asked for, and finds the objects
 * that they name.
 */
#include "platform/engine/fields.h"

#include "platform/base/format.h"

namespace Orvane {

const DataNode* Fields::Take(std::string_view name) {
    const DataNode* node = values_.Find(name);
    if (!node) return nullptr;
    // Marked before the check for nothing, so a field given as `~` counts as read and does not
    // trip FailOnUnread.
    taken_ |= std::uint64_t{1} << (node - values_.items.data()) % 64;
    return node->IsNothing() ? nullptr : node;
}

SceneObject& Fields::ResolveObject(const DataNode& name) const {
    const std::string& path = name.Text();
    if (path == ".") return object_;
    // At each level a path comes before a descendant's name, and that before the object's own
    // name. The nearest match therefore wins over one further out.
    for (SceneObject* around = &object_; around; around = around->Parent()) {
        if (SceneObject* found = around->Find(path)) return *found;
        if (SceneObject* found = around->FindDescendant(path)) return *found;
        if (around->Name() == path) return *around;
    }
    name.Fail(Format("the template has no object '{0}'", path));
}

void Fields::FailOnUnread() const {
    for (std::size_t i = 0; i < values_.items.size(); ++i)
        if (!(taken_ >> i % 64 & 1)) values_.items[i].Fail(Format("{0} has no such field", values_.key));
}

}  // namespace Orvane
