/*
 * Looks up, changes and converts the nodes of a content tree. As and Get on a node call the Parse
 * overload for the wanted type, which reads the node's text or items and may call As again for
 * each part. Every mismatch ends in Fail, which throws with the place of the node it is called on,
 * so checks call it on the node that is at fault.
 */
#include "platform/base/data_node.h"

#include <charconv>

#include "platform/base/format.h"

namespace Orvane {
namespace {

template <class Number>
Number NumberOf(const DataNode& node, std::string_view what) {
    const std::optional<Number> number = ParseNumber<Number>(node.Text());
    if (!number) node.Fail(Format("expected {0}, not '{1}'", what, node.text));
    return *number;
}

void ExpectNumbers(const DataNode& node, std::size_t count) {
    if (!node.IsList() || node.items.size() != count) node.Fail(Format("expected a list of {0} numbers", count));
}

float NumberAt(const DataNode& node, std::size_t index) { return node.items[index].As<float>(); }

std::string Listed(std::initializer_list<std::string_view> names) {
    std::string list;
    for (std::string_view name : names) list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

Color ColorFromText(const DataNode& node) {
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    unsigned bits = 0;
    // The length includes the #, so 7 and 9 stand for six and eight digits. Parsing must stop
    // exactly at the end, which rejects a text with a character that is no hex digit.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail(Format("expected a colour such as \"#ffcc00\", not '{0}'", text));
    // With eight digits the lowest byte is the alpha: "#ff000080" gives the colour ff0000 and the
    // alpha 128/255, about 0.5.
    return text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

}  // namespace

DataNode DataNode::Of(Kind kind) {
    DataNode node;
    node.kind = kind;
    return node;
}

DataNode DataNode::OfText(std::string text) {
    DataNode node = Of(Kind::Text);
    node.text = std::move(text);
    return node;
}

const DataNode* DataNode::Find(std::string_view name) const {
    for (const DataNode& item : Map())
        if (item.key == name) return &item;
    return nullptr;
}

// A key that is present but has no value counts as missing too. The error carries the place of
// this map, since there may be no entry to point to.
const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* node = Find(name);
    if (!node || node->IsNothing()) Fail(Format("'{0}' is missing", name));
    return *node;
}

DataNode& DataNode::Set(std::string name, DataNode value) {
    value.key = std::move(name);
    // Find fails on a text or a list, so only a map or an empty node can be set. An existing entry
    // is replaced where it stands, which keeps the order. The returned reference lasts only until
    // items grows again.
    if (const DataNode* old = Find(value.key)) return items[old - items.data()] = std::move(value);
    // An empty node becomes a map with its first entry.
    kind = Kind::Map;
    return items.emplace_back(std::move(value));
}

const std::vector<DataNode>& DataNode::List() const {
    if (!IsList() && !IsNothing()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (!IsMap() && !IsNothing()) Fail("expected keys and values");
    return items;
}

const std::string& DataNode::Text() const {
    // In YAML an unquoted # begins a comment, so a colour without quotes arrives as an empty node;
    // hence the hint.
    if (!IsText())
        Fail(IsNothing() ? "expected a value (one that starts with # needs quotes)" : "expected a single value");
    return text;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& item : Map())
        if (std::find(keys.begin(), keys.end(), item.key) == keys.end())
            item.Fail(Format("unknown key; known are {0}", Listed(keys)));
}

// The message reads like "units.yaml:12: Speed: expected a number, not 'fast'". A node without a
// key, such as a list item, leaves that part out.
void DataNode::Fail(std::string_view reason) const {
    throw ContentError(
        Format("{0}:{1}: {2}{3}{4}", file ? *file : "content", line, key, key.empty() ? "" : ": ", reason));
}

// The place in the list is the value: "false" is 0 and "true" is 1. Other spellings, such as
// "True" or "yes", fail.
void Parse(const DataNode& node, bool& value) { value = ParseChoice(node, {"false", "true"}) == 1; }
void Parse(const DataNode& node, int& value) { value = NumberOf<int>(node, "a whole number"); }
void Parse(const DataNode& node, float& value) { value = NumberOf<float>(node, "a number"); }
void Parse(const DataNode& node, std::string& value) { value = node.Text(); }

void Parse(const DataNode& node, Vector2& value) {
    if (node.IsText()) {
        value.x = value.y = node.As<float>();
        return;
    }
    ExpectNumbers(node, 2);
    value = {NumberAt(node, 0), NumberAt(node, 1)};
}

void Parse(const DataNode& node, Vector3& value) {
    ExpectNumbers(node, 3);
    value = {NumberAt(node, 0), NumberAt(node, 1), NumberAt(node, 2)};
}

void Parse(const DataNode& node, Rect& value) {
    ExpectNumbers(node, 4);
    value = {NumberAt(node, 0), NumberAt(node, 1), NumberAt(node, 2), NumberAt(node, 3)};
}

void Parse(const DataNode& node, Color& value) {
    if (!node.IsList()) {
        value = ColorFromText(node);
        return;
    }
    const bool opaque = node.items.size() == 3;
    // Any count but 3 is checked against 4, so a list of two fails with a message that asks for 4
    // numbers.
    ExpectNumbers(node, opaque ? 3 : 4);
    value = {NumberAt(node, 0), NumberAt(node, 1), NumberAt(node, 2), opaque ? 1 : NumberAt(node, 3)};
}

int ParseChoice(const DataNode& node, std::initializer_list<std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), node.Text());
    if (found == names.end()) node.Fail(Format("'{0}' is none of {1}", node.text, Listed(names)));
    return static_cast<int>(found - names.begin());
}

}  // namespace Orvane
