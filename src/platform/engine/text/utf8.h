#pragma once

#include <cstddef>
#include <string_view>

namespace Orvane {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at `offset`, which must be inside the text and is moved past it. Each byte that is not part of a valid
// character reads as the replacement character.
char32_t NextCharacter(std::string_view text, std::size_t& offset);

}  // namespace Orvane
