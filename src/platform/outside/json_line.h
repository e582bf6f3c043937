#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// A flat JSON object on one line, built key by key: `JsonLine().Add("event", "ad").Text()`.
class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, double number);
    std::string Text() const { return "{" + members_ + "}"; }

private:
    JsonLine& AddJson(std::string_view key, const std::string& json);

    std::string members_;
};

}  // namespace Orvane
