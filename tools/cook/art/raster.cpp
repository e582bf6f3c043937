/*
 * Turns a drawing's SVG text into pixels with librsvg and cairo, and packs the result into bytes
 * and back. Raster::Of settles the box first, measuring the ink when the drawing gives none, then
 * sizes the pixels and renders the box stretched over them. A measured box around a filter is only
 * rough, so that raster is trimmed at the end. Problems with a drawing are thrown as a
 * ContentError that names its origin and sprite.
 */
#include "cook/art/raster.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

#include "cook/art/xml.h"
#include "platform/base/data_node.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

using Handle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// Copied byte for byte in front of the pixels, so it must stay trivially copyable, and changing
// its layout changes the stored form.
struct Header {
    Rect box;
    int width, height;
};

[[noreturn]] void Fail(const Drawing& drawing, std::string_view reason) {
    throw ContentError(Format("{0}: sprite '{1}': {2}", drawing.origin, drawing.name, reason));
}

// The drawing with `box` stretched over whatever it is rendered into.
Handle Open(const Drawing& drawing, const Rect& box) {
    XmlNode root = XmlNode::Parse(drawing.svg, drawing.origin);
    // The SVG namespace has to be there for librsvg to know the elements. Set replaces a value
    // that the sheet already gave, so no attribute appears twice.
    root.Set("xmlns", "http://www.w3.org/2000/svg");
    root.Set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.Set("viewBox", Format("{0} {1} {2} {3}", box.x, box.y, box.width, box.height));
    root.Set("width", "100%");
    root.Set("height", "100%");
    // Both axes stretch on their own, which Render needs because it rounds width and height up
    // separately.
    root.Set("preserveAspectRatio", "none");
    const std::string text = root.ToText();
    g_autoptr(GError) error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) Fail(drawing, error->message);
    return handle;
}

bool HasFilter(const Drawing& drawing) { return drawing.svg.find("<filter") != std::string::npos; }

// Whole units around all that is drawn, with one to spare so that its edge is smooth.
Rect InkBox(const Drawing& drawing) {
    constexpr float kReach = 4096;
    // Filters are run while measuring, on surfaces as large as the viewport. So those are measured roughly,
    // and trimmed afterwards.
    const float shrink = HasFilter(drawing) ? 32 : 1;
    // One viewport pixel is `shrink` units of the drawing: 8192 pixels across without a filter,
    // 256 with one.
    const RsvgRectangle viewport{0, 0, 2 * kReach / shrink, 2 * kReach / shrink};
    const Handle handle = Open(drawing, Rect::Around({}, {2 * kReach, 2 * kReach}));
    RsvgRectangle ink{};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error))
        Fail(drawing, error->message);
    if (ink.width <= 0 || ink.height <= 0) Fail(drawing, "it draws nothing");
    // Without a filter, ink from 2.5 to 12.5 units is measured as 4098.5 to 4108.5, widened to
    // 4097 and 4110, and comes back as 1 to 14. With a filter the same steps are 32 units each, so
    // the box can be far too wide.
    const Vector2 min(std::floor(ink.x) - 1, std::floor(ink.y) - 1);
    const Vector2 max(std::ceil(ink.x + ink.width) + 1, std::ceil(ink.y + ink.height) + 1);
    return Rect::Between(min * shrink - Vector2{kReach, kReach}, max * shrink - Vector2{kReach, kReach});
}

void Render(const Drawing& drawing, Raster& raster) {
    const Handle handle = Open(drawing, raster.box);
    // Cairo draws straight into the vector's memory, so `pixels` must already have its full size
    // and must not be resized while the surface exists.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * sizeof(std::uint32_t));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
    g_autoptr(GError) error = nullptr;
    const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Released before the error is looked at, because Fail throws and would leave both behind.
    // Destroying the surface also ends cairo's use of the pixels before they are reordered:
    // 0xff102030 becomes 0xff302010.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!rendered) Fail(drawing, error->message);
    // From the renderer's blue-first order.
    for (std::uint32_t& pixel : raster.pixels)
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

// The ink box takes in the whole region of a filter, most of which stays empty.
Raster Trimmed(const Raster& raster) {
    // The bounds start inside out and are half open. Each pixel that isn't empty widens them by
    // one more on every side, within the raster: ink in columns 40 to 59 of 100 gives 39 and 61,
    // so 22 columns stay.
    int left = raster.width, top = raster.height, right = 0, bottom = 0;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.pixels[y * raster.width + x] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, raster.width));
            // Rows are visited from the top, so the latest one is also the lowest and needs no
            // max.
            bottom = std::min(y + 2, raster.height);
        }
    }
    // Nothing but empty pixels, so there are no bounds to cut to.
    if (right <= left) return raster;
    // The size of a pixel comes from the box and not from the resolution, since rounding up may
    // have made pixels slightly smaller than the resolution says.
    const Vector2 pixel{raster.box.width / raster.width, raster.box.height / raster.height}, corner = raster.box.Min();
    Raster trimmed{Rect::Between(corner + pixel * Vector2(left, top), corner + pixel * Vector2(right, bottom)),
                   right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        const auto row = raster.pixels.begin() + y * raster.width;
        trimmed.pixels.insert(trimmed.pixels.end(), row + left, row + right);
    }
    return trimmed;
}

}  // namespace

Raster Raster::Of(const Drawing& drawing) {
    Raster raster;
    raster.box = drawing.box.Size() == Vector2{} ? InkBox(drawing) : drawing.box;
    const Vector2 size = raster.box.Size() * drawing.resolution;
    if (size.x <= 0 || size.y <= 0) Fail(drawing, "its box and resolution must be above zero");
    // Tested before rounding up, which cannot pass the limit because the limit is whole, and
    // before the conversion to int.
    if (std::max(size.x, size.y) > kLargestSide)
        Fail(drawing, Format("it is over {0} pixels across; lower its data-resolution", kLargestSide));
    // A box 10.5 units wide at resolution 1 gets 11 pixels, which together still cover exactly
    // 10.5 units.
    raster.width = static_cast<int>(std::ceil(size.x));
    raster.height = static_cast<int>(std::ceil(size.y));
    raster.pixels.resize(raster.width * raster.height);
    Render(drawing, raster);
    // A box that the drawing gives itself is kept as it is, empty edges included.
    return HasFilter(drawing) && drawing.box.Size() == Vector2{} ? Trimmed(raster) : raster;
}

std::string Raster::ToBytes() const {
    const Header header{box, width, height};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof pixels[0]);
}

std::optional<Raster> Raster::FromBytes(std::string_view bytes) {
    Header header;
    // A header with nothing after it is refused too, so a raster without pixels does not survive
    // the round trip.
    if (bytes.size() <= sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // Multiplied as size_t so that large sides do not overflow an int. A raster of 3 by 2 must
    // have exactly 24 bytes after its header.
    const std::size_t count = static_cast<std::size_t>(header.width) * header.height;
    if (bytes.size() != count * sizeof(std::uint32_t)) return std::nullopt;
    Raster raster{header.box, header.width, header.height, std::vector<std::uint32_t>(count)};
    std::memcpy(raster.pixels.data(), bytes.data(), bytes.size());
    return raster;
}

}  // namespace Orvane::Cook
