#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// What the save store keeps: a JSON tree whose objects keep their order and whose numbers keep all their digits.
struct SaveValue {
    enum class Kind { Null, Bool, Number, Text, List, Object };

    Kind kind = Kind::Null;
    std::string text;              // of a bool or a number as JSON writes it, or the text itself
    std::vector<SaveValue> items;  // of a list or an object
    std::string key;               // under which it stands in its object

    // Nothing when it is not JSON, or is nested deeper than any record is.
    static std::optional<SaveValue> FromJson(std::string_view json);
    // Always readable again: bytes that are not UTF-8 become replacement characters.
    std::string ToJson() const;

    // Null when this is not an object that has the key.
    const SaveValue* Find(std::string_view name) const;
    // Appends to this object, without looking for the key.
    void Add(std::string name, SaveValue value);

    bool operator==(const SaveValue&) const = default;
};

}  // namespace Orvane
