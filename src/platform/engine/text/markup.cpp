/*
 * Reads marked-up text one shown character at a time. Next steps over the tags it understands, and
 * Obey records their effect as a stack of colours and one current link, which hold for the
 * characters that follow. A "<" that starts no known tag is returned like any other character, so
 * a text with mistakes still shows.
 */
#include "platform/engine/text/markup.h"

#include <charconv>
#include <utility>

#include "platform/base/format.h"
#include "platform/engine/text/utf8.h"

namespace Orvane {
namespace {

constexpr std::string_view kLessThanTag = "<lt>";

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"grey", 0x808080},   {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080}, {"cyan", 0x00ffff}};

// What follows `prefix`, without its quotes; nothing for another tag.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    const std::string_view value = tag.substr(prefix.size());
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

// Only "<" can open a tag, so ">" may stay: "<b>" becomes "<lt>b>", which the reader shows as
// "<b>" again.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", kLessThanTag); }

std::optional<Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors)
        if (text == name) return Color::FromHex(rgb);
    if (!text.starts_with('#')) return std::nullopt;

    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Every character after "#" must be a hex digit. A number too long for value gets past this
    // test, but its length then falls to the default case below, as does a lone "#".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Times 17 doubles a hex digit: "#f80" gives 255, 136 and 0, the same as "#ff8800".
        case 3: return Color::FromBytes((value >> 8) * 17, (value >> 4 & 15) * 17, (value & 15) * 17);
        case 6: return Color::FromHex(value);
        case 8: return Color::FromHex(value >> 8).WithAlpha((value & 255) / 255.f);
        default: return std::nullopt;
    }
}

bool MarkupReader::Next() {
    while (next_ < text_.size()) {
        start_ = next_;
        character_ = NextCharacter(text_, next_);
        if (character_ != '<' || !obeyTags_) return true;

        // If another "<" comes before any ">", this one is plain text: in "a < b <color=red>" the
        // first is shown and the second still works.
        const std::size_t close = text_.find_first_of("<>", next_);
        if (close == std::string_view::npos || text_[close] != '>') return true;
        const bool lessThan = text_.substr(start_).starts_with(kLessThanTag);
        if (!lessThan && !Obey(text_.substr(next_, close - next_))) return true;
        // For "<lt>" character_ is already "<", so only the rest of the tag has to be skipped.
        // Offset still gives where the tag starts.
        next_ = close + 1;
        if (lessThan) return true;
    }
    return false;
}

std::optional<Color> MarkupReader::TagColor() const {
    if (colorDepth_ == 0) return std::nullopt;
    return colors_[std::min(colorDepth_, kDeepestColor) - 1];
}

bool MarkupReader::Obey(std::string_view tag) {
    if (const auto name = TagValue(tag, "color=")) {
        const std::optional<Color> color = ParseHtmlColor(*name);
        if (!color) return false;
        // Beyond eight levels the colour is dropped but the depth still counts, so that each
        // closing tag matches its own opening one. Until then the eighth colour holds.
        if (colorDepth_ < kDeepestColor) colors_[colorDepth_] = *color;
        ++colorDepth_;
    } else if (tag == "/color") {
        // A closing tag too many is swallowed without effect.
        if (colorDepth_ > 0) --colorDepth_;
    } else if (const auto id = TagValue(tag, "link=")) {
        // Links do not nest: a new one replaces the last, and one closing tag ends it.
        link_ = *id;
    } else if (tag == "/link") {
        link_ = {};
    } else {
        return false;
    }
    return true;
}

}  // namespace Orvane
