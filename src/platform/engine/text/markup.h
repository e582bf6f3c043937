#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

// Tags inside a text: <color=#rrggbb> or <color=red> to </color>, <link="id"> to </link>, and <lt> for a plain "<".
// Anything else is shown as it stands.
namespace Orvane {

// Makes a text safe to put inside a marked-up one: a player's name shows as typed, tags and all.
std::string EscapeMarkup(std::string_view text);

// "#rgb", "#rrggbb", "#rrggbbaa" or a basic name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

// Walks the characters that a text shows, keeping track of the tags around each. Allocates nothing.
class MarkupReader {
public:
    MarkupReader(std::string_view text, bool obeyTags) : text_(text), obeyTags_(obeyTags) {}

    // Steps to the next character; false at the end.
    bool Next();

    char32_t Character() const { return character_; }
    std::size_t Offset() const { return start_; }
    // Nothing outside colour tags.
    std::optional<Color> TagColor() const;
    // A piece of the text; empty outside links.
    std::string_view Link() const { return link_; }

private:
    static constexpr std::size_t kDeepestColor = 8;

    bool Obey(std::string_view tag);

    std::string_view text_, link_;
    bool obeyTags_;
    std::size_t start_ = 0, next_ = 0;
    char32_t character_ = 0;
    std::array<Color, kDeepestColor> colors_;
    std::size_t colorDepth_ = 0;
};

}  // namespace Orvane
