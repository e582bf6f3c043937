/*
 * Resolves a template tree in place, from the leaves inward. Expand treats an object's children
 * first, then fetches the template that its `use` names, gives that template its parameters,
 * expands it one level deeper and lays the object's remaining entries over it. Directives are
 * taken out of the map as they are read, so they do not reach the result. Slot marks live longer,
 * because AddChildren still needs them to find where an includer's children belong.
 */
#include "cook/template_includes.h"

#include <cctype>
#include <optional>

#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

// A `use` at depth 33 fails, which stops a template that includes itself before the stack runs
// out.
constexpr int kDeepestInclude = 32;

// The pointer leads into map.items, so adding or erasing an entry can leave it dangling.
DataNode* FindIn(DataNode& map, std::string_view key) { return const_cast<DataNode*>(map.Find(key)); }

// Copies the entry before erasing it, since `found` points into the vector that the erasure
// shifts.
std::optional<DataNode> TakeFrom(DataNode& map, std::string_view key) {
    const DataNode* found = map.Find(key);
    if (!found) return std::nullopt;
    DataNode taken = *found;
    map.items.erase(map.items.begin() + (found - map.items.data()));
    return taken;
}

// `user` is the node that gets the blame. The dereference relies on Fail not returning.
const DataNode& Parameter(const DataNode& params, std::string_view name, const DataNode& user) {
    const DataNode* value = params.Find(name);
    if (!value) user.Fail(Format("there is no parameter '{0}'", name));
    return *value;
}

// With x = 12, "a${x}b" has `at` 1 and `end` 4, becomes "a12b" and the search goes on from 3.
// Going on behind the value keeps a "${" inside it from being expanded again. An unclosed "${"
// stays as it is.
std::string Interpolated(std::string text, const DataNode& params, const DataNode& user) {
    for (std::size_t at = 0, end; (at = text.find("${", at)) != text.npos && (end = text.find('}', at)) != text.npos;) {
        const std::string& value = Parameter(params, text.substr(at + 2, end - at - 2), user).Text();
        text.replace(at, end - at + 1, value);
        at += value.size();
    }
    return text;
}

void Substitute(DataNode& node, const DataNode& params) {
    node.key = Interpolated(node.key, params, node);
    // A text that is wholly "$name" becomes the parameter's node, so it can turn into a list or a
    // map. "${" fails the letter test and is interpolated below; for a lone "$", text[1] is the
    // terminating null.
    if (node.text.starts_with('$') && std::isalpha(static_cast<unsigned char>(node.text[1]))) {
        DataNode value = Parameter(params, node.text.substr(1), node);
        value.key = node.key;
        node = std::move(value);
        return;
    }
    node.text = Interpolated(node.text, params, node);
    for (DataNode& item : node.items) Substitute(item, params);
}

void ApplyParameters(DataNode& root, const DataNode& given) {
    DataNode params = TakeFrom(root, "params").value_or(DataNode{});
    for (const DataNode& value : given.Map()) {
        // Called just for its failure: a value may be given only for a parameter that the template
        // declares.
        Parameter(params, value.key, value);
        if (!value.IsNothing()) params.Set(value.key, value);
    }
    Substitute(root, params);
}

// The object that takes the children of whoever includes this one. Of several, the last is the outermost template's.
DataNode* FindSlot(DataNode& object) {
    // A slot found further down takes precedence over the object's own mark.
    DataNode* slot = object.Get("slot", false) ? &object : nullptr;
    if (DataNode* children = FindIn(object, "children"))
        for (DataNode& child : children->items)
            if (DataNode* inner = FindSlot(child)) slot = inner;
    return slot;
}

// Adds behind the children already there; without a slot they go to the object itself.
void AddChildren(DataNode& object, const DataNode& children) {
    DataNode* slot = FindSlot(object);
    DataNode& parent = slot ? *slot : object;
    DataNode* list = FindIn(parent, "children");
    if (!list || list->IsNothing()) list = &parent.Set("children", DataNode::Of(DataNode::Kind::List));
    list->items.insert(list->items.end(), children.List().begin(), children.List().end());
}

// Keys with a capital are components and merge field by field: Image {size: 3} over Image {size:
// 2, color: red} gives size 3 and keeps the red. Other keys replace the base's value whole, unless
// they hold nothing.
void LayOver(DataNode& base, const DataNode& entry) {
    const bool isComponent = std::isupper(static_cast<unsigned char>(entry.key[0]));
    DataNode* old = FindIn(base, entry.key);
    if (entry.key == "children") {
        AddChildren(base, entry);
    } else if (isComponent && entry.text == "remove") {
        if (!TakeFrom(base, entry.key)) entry.Fail("the included template has no such component");
    } else if (isComponent && old) {
        for (const DataNode& field : entry.Map())
            if (!field.IsNothing()) old->Set(field.key, field);
    } else if (isComponent || !entry.IsNothing()) {
        base.Set(entry.key, entry);
    }
}

// Takes the `if` out whatever its outcome. Any text but an empty one or "false" keeps the object,
// "0" included.
bool IsLeftOut(DataNode& object) {
    const std::optional<DataNode> condition = TakeFrom(object, "if");
    return condition && condition->items.empty() && (condition->text.empty() || condition->text == "false");
}

// Drops the slot marks, but for those that `keptFile` made.
void DropSlots(DataNode& object, const std::string* keptFile) {
    // File names are compared as text, since each parse makes its own string.
    const DataNode* slot = object.Find("slot");
    if (slot && !(keptFile && *slot->file == *keptFile)) TakeFrom(object, "slot");
    if (DataNode* children = FindIn(object, "children"))
        for (DataNode& child : children->items) DropSlots(child, keptFile);
}

DataNode Expand(DataNode object, const TemplateSource& source, int depth) {
    if (DataNode* children = FindIn(object, "children")) {
        std::vector<DataNode> kept;
        // The condition is tested before the child is expanded, so the templates of a child left
        // out are not fetched.
        for (DataNode child : children->List())
            if (!IsLeftOut(child)) kept.push_back(Expand(std::move(child), source, depth));
        // What a child includes keeps its slots to itself.
        for (DataNode& child : kept) DropSlots(child, object.file.get());
        children->items = std::move(kept);
    }
    const std::optional<DataNode> use = TakeFrom(object, "use");
    if (!use) return object;
    if (depth > kDeepestInclude) use->Fail("the templates include one another without end");

    DataNode base = source(*use);
    // Parameters go in before the expansion, because a `use` or an `if` in the template may itself
    // be written with one.
    ApplyParameters(base, TakeFrom(object, "with").value_or(DataNode{}));
    base = Expand(std::move(base), source, depth + 1);
    for (const DataNode& entry : object.Map()) LayOver(base, entry);
    return base;
}

}  // namespace

DataNode ExpandTemplate(DataNode root, const TemplateSource& source) {
    // Nobody includes the root, so its parameters keep their defaults.
    ApplyParameters(root, {});
    root = Expand(std::move(root), source, 0);
    DropSlots(root, nullptr);
    return root;
}

}  // namespace Orvane::Cook
