#pragma once

#include <cstdint>
#include <vector>

#include "cook/art/raster.h"

namespace Orvane::Cook {

// Lays rasters out on as few pages as it can, each within a margin that repeats its edge.
class Packer {
public:
    static constexpr int kPageWidth = 2048;

    // Of a raster's upper left corner.
    struct Place {
        int page, x, y;
    };

    // The rasters must outlive it. Those with the same pixels share a place.
    explicit Packer(const std::vector<Raster>& rasters);

    const Place& PlaceOf(std::size_t raster) const { return places_[raster]; }
    int PageCount() const { return static_cast<int>(skylines_.size()); }
    // As high as the fullest page needs.
    int PageHeight() const;
    std::vector<std::uint32_t> Paint(int page) const;

private:
    Place Reserve(int width, int height);

    const std::vector<Raster>& rasters_;
    std::vector<Place> places_;
    // For each page, how many cells of each column of the grid are taken, from the top.
    std::vector<std::vector<int>> skylines_;
};

}  // namespace Orvane::Cook
