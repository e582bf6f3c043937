#pragma once

#include <vector>

#include "platform/engine/render/draw_list.h"

namespace Orvane {

// Draws draw lists with OpenGL ES 3. A context must be current whenever it is used, and it takes that context's objects
// for its own: they end with the context.
class Gpu {
public:
    // Throws when the shader does not compile.
    Gpu();

    // The list's screen is stretched over `viewport`, in pixels of the bound framebuffer; the rest of it goes dark.
    void Draw(const DrawList& list, const Rect& viewport);

private:
    struct Program {
        unsigned name;
        int screenSize, spread;
    };

    struct Copy {
        Ref<const Texture> source;
        unsigned name;
        int version;
    };

    static Program Link(const char* variant);
    void Upload(const DrawList& list);
    void Bind(const Texture& texture);
    void DropDeadCopies();

    Program pictures_, text_;
    int indexedQuads_ = 0;
    std::vector<Copy> copies_;
};

}  // namespace Orvane
