/*
 * Converts between JSON text and a tree of SaveValue. Reading goes through the parser's events:
 * TreeBuilder puts each value into the innermost open list or object, and stops the parse by
 * returning false. Writing walks the tree with Write and WriteItems calling each other, one level
 * deeper each time. Numbers stay as text in between, so a fraction comes back out with the digits
 * it had.
 */
#include "platform/outside/save_value.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

using Json = nlohmann::json;
using Kind = SaveValue::Kind;

// Also bounds the recursion of Write for any tree that was read from JSON.
constexpr std::size_t kDeepestNesting = 32;
constexpr std::size_t kIndentWidth = 2;

class TreeBuilder : public Json::json_sax_t {
public:
    SaveValue root;

    bool null() override { return Put(Kind::Null); }
    bool boolean(bool value) override { return Put(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return Put(Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return Put(Kind::Number, std::to_string(value)); }
    // The digits are kept instead of the double, so 0.10 is not rewritten as 0.1.
    bool number_float(double, const std::string& digits) override { return Put(Kind::Number, digits); }
    bool string(std::string& value) override { return Put(Kind::Text, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    SaveValue& Place(Kind kind, std::string text) {
        // Growing items can move its elements, but no pointer in open_ suffers: a container gets a
        // new item only when it is the innermost open one, and its earlier children are closed by
        // then.
        SaveValue& place = open_.empty() ? root : open_.back()->items.emplace_back();
        // Taking the key empties key_, so the items of a list that is a member do not inherit its
        // name.
        return place = {kind, std::move(text), {}, std::exchange(key_, {})};
    }
    bool Put(Kind kind, std::string text = {}) {
        Place(kind, std::move(text));
        return true;
    }
    bool Open(Kind kind) {
        open_.push_back(&Place(kind, {}));
        // The root counts as level 1, so a 33rd level ends the parse and FromJson returns nothing.
        return open_.size() <= kDeepestNesting;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<SaveValue*> open_;
    std::string key_;
};

// With the replace handler, invalid UTF-8 becomes the replacement character; the default handler
// would throw.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

void Write(const SaveValue& value, std::size_t depth, std::string& json);

void WriteItems(const SaveValue& value, std::size_t depth, std::string& json) {
    const bool isObject = value.kind == Kind::Object;
    json += isObject ? '{' : '[';
    for (const SaveValue& item : value.items) {
        // The address tells the first item from the others, which need a comma before them. An
        // object with a = 1 becomes a brace, a line with two spaces and the member, and a closing
        // brace on its own line; an empty one stays {}.
        json.append(&item == value.items.data() ? "\n" : ",\n").append((depth + 1) * kIndentWidth, ' ');
        if (isObject) json.append(Quoted(item.key)).append(": ");
        Write(item, depth + 1, json);
    }
    if (!value.items.empty()) json.append("\n").append(depth * kIndentWidth, ' ');
    json += isObject ? '}' : ']';
}

void Write(const SaveValue& value, std::size_t depth, std::string& json) {
    switch (value.kind) {
        case Kind::Null: json += "null"; break;
        case Kind::Bool:
        // Written as it stands, so the text of a number or a bool must already be valid JSON.
        case Kind::Number: json += value.text; break;
        case Kind::Text: json += Quoted(value.text); break;
        case Kind::List:
        case Kind::Object: WriteItems(value, depth, json); break;
    }
}

}  // namespace

std::optional<SaveValue> SaveValue::FromJson(std::string_view json) {
    TreeBuilder builder;
    if (!Json::sax_parse(json, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string SaveValue::ToJson() const {
    std::string json;
    Write(*this, 0, json);
    return json += '\n';
}

const SaveValue* SaveValue::Find(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    // With duplicate keys the first one wins. The pointer is good only until items changes.
    for (const SaveValue& item : items)
        if (item.key == name) return &item;
    return nullptr;
}

// Replaces any key the value carried, and does not look for an item of the same name: a caller
// that wants one per name removes the old one first, as SaveStore::Save does.
void SaveValue::Add(std::string name, SaveValue value) { items.emplace_back(std::move(value)).key = std::move(name); }

}  // namespace Orvane
