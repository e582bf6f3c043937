#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts and numbers. Nothing here depends on the locale.
namespace Orvane {

// A pattern that does not fit its arguments gives the pattern itself.
std::string FormatPacked(std::string_view pattern, fmt::format_args args);

// Fills "{0}", "{1}" (or "{}", "{0:.1f}") with the arguments.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatPacked(pattern, fmt::make_format_args(args...));
}

// The whole text, less surrounding blanks, as an int, unsigned, long, long long, unsigned long, float or double.
// Nothing when it is not one, is out of range or is not finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces; an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Orvane
