/*
 * Stores colours in a texture's pixels with red, green and blue already multiplied by alpha.
 */
#include "platform/engine/render/texture.h"

#include <cstring>

namespace Orvane {
namespace {

// Half-transparent red, r 1 and a 0.5, is stored as the bytes 128, 0, 0, 128; WithAlpha puts the
// plain alpha back after the product.
void Store(std::uint8_t* pixel, Color color) {
    const Color32 premultiplied = (color * color.a).WithAlpha(color.a);
    std::memcpy(pixel, &premultiplied, sizeof premultiplied);
}

}  // namespace

Texture::Texture(int width, int height, Format format, float spread)
    : width_(width), height_(height), format_(format), spread_(spread) {
    pixels_.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(int width, int height, int pages, PageReader reader)
    : width_(width), height_(height), pages_(pages), reader_(std::move(reader)) {}

void Texture::SetPixel(int x, int y, Color color) {
    // The bounds are tested before Edit, so a pixel outside leaves the version unchanged.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Store(Edit() + (y * width_ + x) * sizeof(Color32), color);
}

void Texture::Fill(Color color) {
    std::uint8_t* pixels = Edit();
    for (std::size_t i = 0; i < pixels_.size(); i += sizeof(Color32)) Store(pixels + i, color);
}

}  // namespace Orvane
