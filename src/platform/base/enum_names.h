#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` whose members can be named, parsed and listed at run time:
//     ORVANE_ENUM(BattleState, Stop = 1, Matching, Battling);
// A member's value, where one is given, is a plain decimal number.
#define ORVANE_ENUM(Type, ...)                                                \
    enum class Type : int;                                                    \
    constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    enum class Type : int { __VA_ARGS__ }

namespace Orvane {

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ReadEnumDeclaration(std::string_view declaration);

// In the order declared.
template <class Enum>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ReadEnumDeclaration(EnumDeclaration(Enum{}));
    return members;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumMember& member : EnumMembers<Enum>()) values.push_back(static_cast<Enum>(member.value));
    return values;
}

// The number, for a value that is no member.
template <class Enum>
std::string EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    return std::to_string(static_cast<int>(value));
}

// Letter case counts. Nothing for a name that is no member's.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.name == name) return static_cast<Enum>(member.value);
    return std::nullopt;
}

}  // namespace Orvane
