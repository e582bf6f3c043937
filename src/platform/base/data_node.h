#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace Orvane {

// Something wrong with a piece of content. The message names the file, the line where one is known, and the reason.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A tree of texts, lists and maps that remembers where each came from: what the cook reads from YAML, and what the
// game reads back from the cooked bytes. Whatever does not fit throws a ContentError with its file and line.
struct DataNode {
    enum class Kind { Nothing, Text, List, Map };

    Kind kind = Kind::Nothing;
    std::string key;  // under which it stands in its map
    std::string text;
    std::vector<DataNode> items;  // of a list or a map, in order
    std::shared_ptr<const std::string> file;
    int line = 0;

    static DataNode Of(Kind kind);
    static DataNode OfText(std::string text);
    static DataNode FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    bool IsNothing() const { return kind == Kind::Nothing; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Null when this map has no such key.
    const DataNode* Find(std::string_view name) const;
    // Fails when it has none.
    const DataNode& At(std::string_view name) const;
    // Adds or replaces an entry of this map.
    DataNode& Set(std::string name, DataNode value);
    // The items of a list, of a map, or the text; Nothing counts as an empty list or map.
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;
    const std::string& Text() const;
    // Fails on the first key that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T As() const {
        T value{};
        Parse(*this, value);
        return value;
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const DataNode* node = Find(name);
        return node ? node->As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view reason) const;
};

// Overload Parse for a type, in its own namespace, and it can be read from content.
void Parse(const DataNode& node, bool& value);
void Parse(const DataNode& node, int& value);
void Parse(const DataNode& node, float& value);
void Parse(const DataNode& node, std::string& value);
void Parse(const DataNode& node, Vector2& value);  // [x, y], or one number for both
void Parse(const DataNode& node, Vector3& value);  // [x, y, z]
void Parse(const DataNode& node, Rect& value);     // [x, y, width, height]
void Parse(const DataNode& node, Color& value);    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]

template <class T>
void Parse(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.List()) values.push_back(item.As<T>());
}

// The place of the node's text among the names.
int ParseChoice(const DataNode& node, std::initializer_list<std::string_view> names);

}  // namespace Orvane
