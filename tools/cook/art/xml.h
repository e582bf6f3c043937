#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Cook {

// An element of an XML document, or, when it has no name, a run of text. Comments are dropped.
struct XmlNode {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;
    int line = 0;

    // The root element. `file` is what errors name.
    static XmlNode Parse(std::string_view document, const std::string& file);

    // Null when it has no such attribute.
    const std::string* Find(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);

    std::string OpeningTag() const;
    std::string ToText() const;
};

}  // namespace Orvane::Cook
