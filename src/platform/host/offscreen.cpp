/*
 * Draws lists into a renderbuffer through an EGL context that has no surface, and reads the pixels
 * back. The constructor makes the context current and binds the framebuffer and its target before
 * it creates the Gpu, whose constructor already calls GL. Those bindings last, so Capture only
 * resizes the target, draws and reads. SavePng turns the rows over, since GL delivers the bottom
 * one first and PNG wants the top one first.
 */
#include "platform/host/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <optional>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/host/gpu.h"

namespace Orvane {

void Screenshot::SavePng(const std::string& path) const {
    std::vector<Color32> fromTop;
    for (int y = height - 1; y >= 0; --y) fromTop.insert(fromTop.end(), &pixels[y * width], &pixels[y * width] + width);
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // The final 0 is the stride and means that rows follow each other without gaps. A result of 0
    // is failure.
    if (!stbi_write_png_to_func(append, &png, width, height, sizeof(Color32), fromTop.data(), 0))
        throw std::runtime_error("Cannot encode " + path);
    WriteFileSafely(path, png, OldFile::Drop);
}

struct Offscreen::Context {
    // The process has only the one, so it is never terminated.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0, target = 0;
    std::optional<Gpu> gpu;

    // With no surface there is no default framebuffer, so all drawing has to go to a framebuffer
    // object.
    bool MakeCurrent(EGLContext wanted) { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, wanted); }

    ~Context() {
        if (context == EGL_NO_CONTEXT) return;
        // EGL puts off destroying a context for as long as it is current, so it is released first.
        MakeCurrent(EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
};

Offscreen::Offscreen() : context_(std::make_unique<Context>()) {
    Context& gl = *context_;
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(gl.display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        gl.context = eglCreateContext(gl.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    // A failure in any earlier step leaves the context at EGL_NO_CONTEXT and ends here as well.
    if (gl.context == EGL_NO_CONTEXT || !gl.MakeCurrent(gl.context))
        throw std::runtime_error("Cannot draw: OpenGL ES 3 is not available");

    glGenFramebuffers(1, &gl.framebuffer);
    glGenRenderbuffers(1, &gl.target);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.target);
    gl.gpu.emplace();
}

Offscreen::~Offscreen() = default;

Screenshot Offscreen::Capture(const DrawList& list) {
    Screenshot shot{static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y)};
    context_->MakeCurrent(context_->context);
    // New storage for each capture lets lists of different sizes share one target, which stays
    // attached. A size of zero or beyond the driver's limit fails the check that follows.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, shot.width, shot.height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Cannot draw a picture of that size");
    context_->gpu->Draw(list, Rect::Between({}, list.ScreenSize()));
    shot.pixels.resize(shot.width * shot.height);
    // Four bytes a pixel always meet the default pack alignment of 4, so rows come back without
    // padding.
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

}  // namespace Orvane
