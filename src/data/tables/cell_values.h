#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/format.h"

// The values inside text cells and configuration values: lists "1|2|3", whose entries may be groups "1_20|2_35".
// Whatever does not parse throws std::invalid_argument.
namespace Orvane::Cell {

inline constexpr char kListSeparator = '|';
inline constexpr char kGroupSeparator = '_';

[[noreturn]] void Refuse(std::string_view text, std::string_view expected);

int Int(std::string_view text);
float Float(std::string_view text);
// An empty text is not an empty list, but an error.
std::vector<int> Ints(std::string_view text, char separator = kListSeparator);
std::vector<float> Floats(std::string_view text, char separator = kListSeparator);
// The first two numbers.
std::pair<int, int> Pair(std::string_view text, char separator = kListSeparator);
// A list of groups of two. An empty text gives none.
std::vector<std::pair<int, int>> Pairs(std::string_view text);
// The groups of a list that have `size` pieces; any other is logged as an error and left out.
std::vector<std::vector<std::string_view>> Groups(std::string_view text, std::size_t size);

// By its name, letter case significant, or by its number.
template <class Enum>
Enum Member(std::string_view text) {
    if (const std::optional<Enum> named = ParseEnum<Enum>(Trim(text))) return *named;
    if (const std::optional<int> number = ParseNumber<int>(text)) return static_cast<Enum>(*number);
    Refuse(text, Format("one of {0}", EnumDeclaration(Enum{})));
}

}  // namespace Orvane::Cell
