/*
 * Draws a DrawList with OpenGL: Draw deletes texture copies whose source is gone, uploads the
 * vertices, clears, and then issues one call per batch. Each batch picks its program by its
 * texture's format, and Bind makes or refreshes the GPU copy of that texture just before use. The
 * constructor binds one vertex array and its two buffers and sets the blending, and Upload and
 * Draw rely on these staying bound. Pixel uploads go to whichever texture is bound, so binding
 * comes before sending.
 */
#include "platform/host/gpu.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/render/pages.h"
#include "platform/host/shader.h"

namespace Orvane {
namespace {

constexpr Color kBars = Color::FromHex(0x171126);
constexpr int kIndicesPerQuad = 6;

void Attach(GLuint program, GLenum kind, const char* variant, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the three strings in this order. The version has to lead, because GLSL accepts
    // nothing but blanks and comments before it.
    const char* parts[] = {Shader::kVersion, variant, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("The shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1, while floats pass unchanged. The
    // offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment, so that
    // buffer has to be bound first.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Each edge goes to the nearest pixel.
void Scissor(const Rect& rect) {
    // Edges are rounded rather than sizes, so rectangles that share an edge leave no gap. From x
    // 10.4 with width 5.2 the edges are 10 and 16, which gives width 6, where rounding the width
    // alone would give 5.
    const auto left = std::lround(rect.x), bottom = std::lround(rect.y);
    glScissor(left, bottom, std::lround(rect.Max().x) - left, std::lround(rect.Max().y) - bottom);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool IsDistance(const Texture& texture) { return texture.GetFormat() == Texture::Format::Distance; }

// Leaves it bound.
GLuint Allocate(const Texture& texture) {
    const bool halved = static_cast<bool>(texture.Reader());
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    // The storage is immutable: later uploads can replace pixels but not the size, format or
    // number of levels. A texture with a reader gets the full size plus one level per halving.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, halved ? Pages::kHalvings + 1 : 1, IsDistance(texture) ? GL_R8 : GL_RGBA8,
                   texture.Width(), texture.Height(), texture.Pages());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, halved ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Send(const Texture& texture, int page, int halvings, const std::vector<std::uint8_t>& pixels) {
    // Each level halves the sides, so a 512 wide texture is 128 wide at level 2. The pixels must
    // be packed to exactly that size.
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, halvings, 0, 0, page, texture.Width() >> halvings,
                    texture.Height() >> halvings, 1, IsDistance(texture) ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

// In place. The driver could do it, but a software one takes several times the time and memory.
void Halve(std::vector<std::uint8_t>& pixels, int width, int height) {
    // The write position never gets ahead of the pixels still to be read, which is what makes
    // working in place possible. The vector keeps its length; the result fills its front, and an
    // odd last row or column is dropped. Adding 2 rounds to nearest: 10, 11, 11, 11 sum to 43 and
    // give 11, not 10.
    constexpr int kChannels = 4;
    const int stride = width * kChannels;
    std::uint8_t* to = pixels.data();
    for (int y = 0; y + 1 < height; y += 2) {
        const std::uint8_t* from = &pixels[static_cast<std::size_t>(y) * stride];
        for (int x = 0; x + 1 < width; x += 2, from += 2 * kChannels)
            for (int c = 0; c < kChannels; ++c)
                *to++ = (from[c] + from[c + kChannels] + from[c + stride] + from[c + stride + kChannels] + 2) / 4;
    }
}

void SendPixels(const Texture& texture) {
    if (!texture.Reader()) return Send(texture, 0, 0, texture.Pixels());
    // One buffer serves all pages. Halve assumes four bytes a pixel, so a texture with a reader
    // must have that layout.
    std::vector<std::uint8_t> pixels(sizeof(Color32) * texture.Width() * texture.Height());
    for (int page = 0; page < texture.Pages(); ++page) {
        texture.Reader()(page, pixels);
        Send(texture, page, 0, pixels);
        for (int done = 0; done < Pages::kHalvings; ++done) {
            // The size passed is the one before this halving, hence `done` here and `done + 1` for
            // the level that is sent.
            Halve(pixels, texture.Width() >> done, texture.Height() >> done);
            Send(texture, page, done + 1, pixels);
        }
    }
}

}  // namespace

Gpu::Gpu() : pictures_(Link(Shader::kPictures)), text_(Link(Shader::kText)) {
    GLuint layout = 0, buffers[2] = {};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array remembers this binding, so it has to be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, shading.accent));
    DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, shading.grey));
    DescribeAttribute(5, 1, GL_FLOAT, offsetof(Vertex, page));

    // Rows are sent without padding. With the default alignment of 4, a one-byte-per-pixel texture
    // 5 wide would be read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colors arrive already multiplied by their alpha. A pixel with color but zero alpha therefore
    // adds light and hides nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::Program Gpu::Link(const char* variant) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, variant, Shader::kVertex);
    Attach(name, GL_FRAGMENT_SHADER, variant, Shader::kFragment);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The shader does not link");
    // A uniform that a variant does not use can come back as -1, and GL ignores values set there,
    // so Draw can set both for either program.
    return {name, glGetUniformLocation(name, "screenSize"), glGetUniformLocation(name, "spread")};
}

void Gpu::Draw(const DrawList& list, const Rect& viewport) {
    DropDeadCopies();
    Upload(list);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The scissor test limits clearing too, so it is off while the whole framebuffer is filled. A
    // viewport at the origin is taken to fill the framebuffer and needs one clear; otherwise the
    // bars come first and the background goes inside the scissor.
    glDisable(GL_SCISSOR_TEST);
    Clear(viewport.Min() == Vector2{} ? list.Background() : kBars);
    glEnable(GL_SCISSOR_TEST);
    Scissor(viewport);
    if (viewport.Min() != Vector2{}) Clear(list.Background());

    const Vector2 screen = list.ScreenSize();
    // Clips come in screen units but the scissor wants pixels. With a 750 wide screen in a 375
    // wide viewport that starts at 100, a clip edge at 300 lands on 100 + 300 * 0.5 = 250.
    const Affine toViewport{{viewport.width / screen.x, 0}, {0, viewport.height / screen.y}, viewport.Min()};
    for (const DrawList::Batch& batch : list.Batches()) {
        const Program& program = IsDistance(*batch.texture) ? text_ : pictures_;
        glUseProgram(program.name);
        glUniform2f(program.screenSize, screen.x, screen.y);
        glUniform1f(program.spread, batch.texture->Spread());
        Bind(*batch.texture);
        Scissor(toViewport.Bounds(batch.clip));
        glDrawElements(GL_TRIANGLES, batch.quads * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstQuad * kIndicesPerQuad * sizeof(GLuint)));
    }
}

void Gpu::Upload(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    if (list.QuadCount() <= indexedQuads_) return;
    // The indices depend only on a quad's number, so they serve any list and are rebuilt only when
    // one outgrows them. Doubling keeps a slowly growing list from rebuilding them every frame:
    // 100 quads make room for 200.
    indexedQuads_ = 2 * list.QuadCount();
    std::vector<GLuint> indices;
    // Two triangles share the corners 0 and 2, so quad 1 yields 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad < indexedQuads_; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Gpu::Bind(const Texture& texture) {
    auto copy =
        std::find_if(copies_.begin(), copies_.end(), [&](const Copy& other) { return other.source == &texture; });
    // A version that differs from the texture's makes the check below send the pixels of a new
    // copy. The iterator is taken from insert because growing the vector invalidates the old one.
    if (copy == copies_.end()) copy = copies_.insert(copy, {&texture, Allocate(texture), texture.Version() - 1});
    glBindTexture(GL_TEXTURE_2D_ARRAY, copy->name);
    if (std::exchange(copy->version, texture.Version()) != texture.Version()) SendPixels(texture);
}

void Gpu::DropDeadCopies() {
    // The predicate runs exactly once per copy, so each GL texture is deleted once. It needs the
    // current context that Draw already requires.
    std::erase_if(copies_, [](const Copy& copy) {
        if (!copy.source) glDeleteTextures(1, &copy.name);
        return !copy.source;
    });
}

}  // namespace Orvane
