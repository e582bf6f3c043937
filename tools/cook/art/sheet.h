#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite.h"

namespace Orvane::Cook {

// One sprite to be, as SVG text and how to cut it out.
struct Drawing {
    std::string name;
    // A whole document, in whose user units everything here is measured, with y down.
    std::string svg;
    // The part of it that becomes the sprite. Without a size: all that is drawn, outlines included.
    Rect box;
    // The point that becomes the sprite's pivot; the box's centre unless `hasPivot`.
    Vector2 pivot;
    bool hasPivot = false;
    Border border;
    float resolution = 1;  // stored pixels to a unit of the drawing
    float pixelsPerUnit = 100;
    std::string origin;  // "file:line", for errors
};

// The sprites of an SVG file, its variants included, as docs/content/art.md describes. `file` is what errors name, and
// gives a lone sprite its name. `shared` is SVG text (styles, defs) to put before everything else in each of them.
std::vector<Drawing> ReadSheet(std::string_view svg, const std::string& file, std::string_view shared = {});

}  // namespace Orvane::Cook
