/*
 * Decodes UTF-8 one character at a time. The offset first moves past the lead byte alone and past
 * the rest only once all checks hold, so after a failure the next call starts at the very next
 * byte.
 */
#include "platform/engine/text/utf8.h"

#include <bit>

namespace Orvane {

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;

    const int following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || offset + following > text.size()) return kReplacementCharacter;
    // For E4 B8 AD, two bytes follow, the mask is 0x0F, and the code grows from 4 to 0x138 to
    // 0x4E2D.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }

    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses codes spelled with more bytes than they need, such as C0 80 for 0.
    if (code < kSmallest[following] || code > 0x10FFFF || surrogate) return kReplacementCharacter;
    offset += following;
    return code;
}

}  // namespace Orvane
