#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/draw_list.h"

namespace Orvane {

// A frame as it was drawn.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // rows from the bottom

    // In screen pixels, from the lower left corner.
    Color32 At(int x, int y) const { return pixels.at(y * width + x); }
    // Makes missing folders; throws when it cannot be written.
    void SavePng(const std::string& path) const;
};

// Draws exactly as the window does, with no window and no display.
class Offscreen {
public:
    // Throws when there is no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    Screenshot Capture(const DrawList& list);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace Orvane
