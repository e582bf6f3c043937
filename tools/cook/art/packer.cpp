/*
 * Places rasters on pages by keeping a skyline, which records how far down each column of a coarse
 * grid is filled. The constructor does all the placing, larger rasters first, and Paint later
 * fills one page from the stored places. Paint reads the rasters again through the reference, so
 * they must not change in between.
 */
#include "cook/art/packer.h"

#include <numeric>

#include "platform/engine/render/pages.h"

namespace Orvane::Cook {
namespace {

// A cell shrinks to exactly one pixel after that many halvings, so blocks aligned to cells never
// meet inside a pixel.
constexpr int kCell = 1 << Pages::kHalvings;
constexpr int kMargin = kCell;
constexpr int kCellsAcross = Packer::kPageWidth / kCell;
// Reserve opens new pages until a block fits, so one too large for an empty page would keep it
// looping for ever.
static_assert(Raster::kLargestSide + 2 * kMargin <= Packer::kPageWidth);

int CellsFor(int pixels) { return (pixels + 2 * kMargin + kCell - 1) / kCell; }

}  // namespace

Packer::Packer(const std::vector<Raster>& rasters) : rasters_(rasters), places_(rasters.size()) {
    std::vector<std::size_t> order(rasters.size());
    std::iota(order.begin(), order.end(), 0);
    const auto sizeOf = [&](std::size_t i) { return std::pair(rasters[i].height, rasters[i].width); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizeOf(a) > sizeOf(b); });

    for (auto next = order.begin(); next != order.end(); ++next) {
        const Raster& raster = rasters[*next];
        const auto twin = std::find_if(order.begin(), next, [&](std::size_t earlier) {
            return sizeOf(earlier) == sizeOf(*next) && rasters[earlier].pixels == raster.pixels;
        });
        // A twin stands earlier in the order, so its place is already set.
        places_[*next] = twin != next ? places_[*twin] : Reserve(CellsFor(raster.width), CellsFor(raster.height));
    }
}

// The highest spot, on the first page that has one, for a block of cells.
Packer::Place Packer::Reserve(int width, int height) {
    for (int page = 0;; ++page) {
        if (page == PageCount()) skylines_.emplace_back(kCellsAcross, 0);
        std::vector<int>& skyline = skylines_[page];
        int left = 0, top = kCellsAcross;
        for (int x = 0; x + width <= kCellsAcross; ++x) {
            // Starting one column further right at the same height only drops a column that is
            // matched by the next, so it cannot lie higher.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
            if (y < top) left = x, top = y;
        }
        // Also true when no start was found, since `top` then still has its first value.
        if (top + height > kCellsAcross) continue;
        std::fill_n(skyline.begin() + left, width, top + height);
        return {page, left * kCell + kMargin, top * kCell + kMargin};
    }
}

int Packer::PageHeight() const {
    int cells = 1;
    for (const std::vector<int>& skyline : skylines_)
        cells = std::max(cells, *std::max_element(skyline.begin(), skyline.end()));
    return cells * kCell;
}

std::vector<std::uint32_t> Packer::Paint(int page) const {
    std::vector<std::uint32_t> pixels(kPageWidth * PageHeight());
    for (std::size_t i = 0; i < rasters_.size(); ++i) {
        const Raster& raster = rasters_[i];
        const Place& place = places_[i];
        if (place.page != page) continue;
        // With cells of 4 pixels, a raster 10 high takes 5 cells, so y runs from -4 to 15, and
        // clamping repeats the first and last rows.
        for (int y = -kMargin; y < CellsFor(raster.height) * kCell - kMargin; ++y) {
            const std::uint32_t* from = &raster.pixels[std::clamp(y, 0, raster.height - 1) * raster.width];
            std::uint32_t* to = &pixels[(place.y + y) * kPageWidth + place.x];
            std::fill_n(to - kMargin, kMargin, from[0]);
            std::copy_n(from, raster.width, to);
            std::fill(to + raster.width, to + CellsFor(raster.width) * kCell - kMargin, from[raster.width - 1]);
        }
    }
    return pixels;
}

}  // namespace Orvane::Cook
