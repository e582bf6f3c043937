/*
 * Stores page pixels as five-byte runs of equal neighbours and restores them. Pixel bytes are
 * copied in memory order, and Unpack checks the total before it writes, so on failure the output
 * is untouched.
 */
#include "platform/engine/render/pages.h"

#include <cstring>

#include "platform/base/format.h"

namespace Orvane::Pages {
namespace {

// A run is one byte for its length less one, then its pixel.
constexpr std::size_t kPixelBytes = 4, kRunBytes = 1 + kPixelBytes, kLongestRun = 256;

}  // namespace

std::string PathOf(int page) { return Format("Res/Atlas/Pages/{0}.page", page); }

std::string Pack(std::span<const std::uint32_t> pixels) {
    std::string bytes;
    for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
        while (end < pixels.size() && end - start < kLongestRun && pixels[end] == pixels[start]) ++end;
        // Of 300 equal pixels the first run takes 256, stored as 255, and the second takes 44,
        // stored as 43.
        bytes += static_cast<char>(end - start - 1);
        bytes.append(reinterpret_cast<const char*>(&pixels[start]), kPixelBytes);
    }
    return bytes;
}

bool Unpack(std::string_view bytes, std::span<std::uint8_t> pixels) {
    const auto lengthAt = [bytes](std::size_t run) { return static_cast<std::uint8_t>(bytes[run]) + 1; };
    std::size_t total = 0;
    // A run cut short at the end still has its length byte, so this stays in bounds before the
    // size check.
    for (std::size_t run = 0; run < bytes.size(); run += kRunBytes) total += lengthAt(run);
    if (bytes.size() % kRunBytes != 0 || total * kPixelBytes != pixels.size()) return false;

    std::uint8_t* next = pixels.data();
    for (std::size_t run = 0; run < bytes.size(); run += kRunBytes)
        for (int left = lengthAt(run); left > 0; --left, next += kPixelBytes)
            std::memcpy(next, &bytes[run + 1], kPixelBytes);
    return true;
}

}  // namespace Orvane::Pages
