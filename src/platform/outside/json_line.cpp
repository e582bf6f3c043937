/*
 * Builds the members of an object as text, with keys and strings quoted by SaveValue so that they
 * are escaped as in the saves.
 */
#include "platform/outside/json_line.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/outside/save_value.h"

namespace Orvane {
namespace {

std::string Quoted(std::string_view text) {
    std::string json = SaveValue{SaveValue::Kind::Text, std::string(text)}.ToJson();
    // ToJson ends with a newline, which would break the single line.
    if (json.ends_with('\n')) json.pop_back();
    return json;
}

}  // namespace

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) { return AddJson(key, Quoted(text)); }

JsonLine& JsonLine::Add(std::string_view key, double number) {
    // JSON has no way to write infinity or NaN.
    return AddJson(key, std::isfinite(number) ? Format("{0}", number) : "null");
}

JsonLine& JsonLine::AddJson(std::string_view key, const std::string& json) {
    members_ += Format("{0}{1}:{2}", members_.empty() ? "" : ",", Quoted(key), json);
    return *this;
}

}  // namespace Orvane
