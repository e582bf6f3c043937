#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cook/art/sheet.h"

namespace Orvane::Cook {

// A drawing as pixels: premultiplied red, green, blue and alpha bytes, rows from the top.
struct Raster {
    static constexpr int kLargestSide = 2040;

    Rect box;  // the part of the drawing that they cover
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    static Raster Of(const Drawing& drawing);

    std::string ToBytes() const;
    // Nothing when they are damaged.
    static std::optional<Raster> FromBytes(std::string_view bytes);
};

}  // namespace Orvane::Cook
