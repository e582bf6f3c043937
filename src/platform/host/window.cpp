/*
 * Opens an SDL window with an OpenGL ES 3 context and runs the engine in it. Each pass of Run
 * turns events into queued input, measures the window, runs a frame, draws it, swaps and sleeps
 * until the next is due. The measured viewport is shared by drawing and by the conversion of
 * pointer positions. While the window is hidden only events are handled, and stop signals merely
 * set a flag that the loop checks.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/host/page_address.h"

namespace Orvane {
namespace {

constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
constexpr int kUsualRefreshRate = 60;
constexpr int kHiddenWaitMilliseconds = 250;

// A signal handler may do very little, but writing to an object of this type is allowed.
volatile std::sig_atomic_t stopSignalled = 0;

void HandleStopSignals(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// With the debug log on, says every few seconds how many frames were shown and the longest wait between two.
class FrameReport {
public:
    void Shown(double now) {
        if (!Log::IsOn(Log::Level::Debug)) return;
        if (frames_++ == 0) start_ = now;
        else longest_ = std::max(longest_, now - last_);
        last_ = now;
        if (now - start_ < kPeriod) return;
        // Frames are one more than the gaps between them: 301 frames in 5 seconds make 60 a
        // second. The frame that ends a period also starts the next, hence the reset to 1.
        Log::Debug("{0} frames a second, the longest {1} ms apart", static_cast<int>((frames_ - 1) / (now - start_)),
                   static_cast<int>(longest_ * 1000));
        frames_ = 1, start_ = now, longest_ = 0;
    }

private:
    static constexpr double kPeriod = 5;
    int frames_ = 0;
    double start_ = 0, last_ = 0, longest_ = 0;
};

// Where there is no display the library falls back on a driver that shows nothing; that only counts when asked for.
bool StartVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

Vector2 DesktopSize() {
    SDL_Rect bounds{};
    // When the bounds are unknown, the phone's own size stands in for the desktop, which leads
    // WindowFor to 675 by 1404.
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? Vector2(bounds.w, bounds.h) : Viewport::kPhone;
}

// Only editing and control keys are handled; typed characters arrive as SDL_TEXTINPUT. Other codes
// are ignored.
void QueueKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [known, key] : kKeys)
        if (known == code) Input::QueueKey(key);
}

}  // namespace

Window::Handles::~Handles() {
    // Members are destroyed even when the Window constructor throws, so either handle can still be
    // null. The context goes before its window, and SDL itself last.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vector2> size) {
    // Cleared before the handlers are set, so that a signal from then on is not lost.
    stopSignalled = 0;
    HandleStopSignals([](int) { stopSignalled = 1; });
    // The first finger arrives as the mouse, so there is one pointer to read.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL a missing driver is an error that can be reported; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The 0 keeps a value that the user has already set. The hints and this variable have to be in
    // place before StartVideo loads the driver.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (!StartVideo()) throw NoDisplay();

    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Vector2 wanted = size.value_or(Viewport::WindowFor(DesktopSize()));
    handles_.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x,
                                       wanted.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // If the window fails the context stays null, so one check covers both failures.
    if (handles_.window) handles_.context = SDL_GL_CreateContext(handles_.window);
    if (!handles_.context)
        throw std::runtime_error(Format("Cannot draw: OpenGL ES 3 is not available ({0})", SDL_GetError()));

    SDL_SetWindowMinimumSize(handles_.window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    // SDL can have text input on from the start; it stays off until SetTextInput asks for it.
    SDL_StopTextInput();
    gpu_.emplace();
    // Run handles events before it first measures, and pointer events need a viewport.
    Measure();
}

Window::~Window() { HandleStopSignals(SIG_DFL); }

void Window::Run(Engine& engine) {
    double lastFrame = Seconds(), due = lastFrame;
    FrameReport report;
    while (!engine.IsQuitting() && !stopSignalled) {
        // The null leaves the event in the queue for the loop below. The timeout lets a stop
        // signal be noticed within a quarter of a second.
        if (hidden_) SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (hidden_) continue;

        const double now = Seconds();
        Measure();
        // The engine's frame has to see the same screen size that the drawing below is scaled
        // from.
        Screen::Set(viewport_.screenSize);
        engine.RunFrame(static_cast<float>(now - lastFrame));
        lastFrame = now;
        gpu_->Draw(Stage::Draw(), viewport_.area);
        SDL_GL_SwapWindow(handles_.window);
        report.Shown(Seconds());

        // Where the swap waits for the display this is already past; not every driver's does.
        due = std::max(due + DisplayPeriod(), Seconds() - DisplayPeriod());
        // At 60 hertz a period is 16.5 ms, so a frame that took 4 sleeps for about 12.5. A time
        // already past does not sleep. Since `due` is never left more than a period behind, a long
        // stall is not followed by a run of hurried frames.
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Seconds()));
    }
}

void Window::Measure() {
    int width = 0, height = 0;
    // This size is in pixels, which on a high-density display can exceed the window size that
    // mouse events are measured in.
    SDL_GL_GetDrawableSize(handles_.window, &width, &height);
    viewport_ = Viewport::Within(Vector2(width, height));
}

double Window::DisplayPeriod() const {
    // The rate is given in whole hertz, so allow for a display that is a little faster.
    constexpr double kAllowance = 0.5;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handles_.window), &mode);
    // The mode starts zeroed, so a failed query also ends up at the usual rate.
    return 1 / ((mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + kAllowance);
}

Vector2 Window::ScreenPoint(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(handles_.window, &width, &height);
    // Dividing by the window's size gives fractions that hold whatever the pixel density. The half
    // aims at the middle of a pixel: x 0 in a window 100 wide becomes 0.005.
    return viewport_.ToScreen({(x + 0.5f) / width, (y + 0.5f) / height});
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return engine.Quit();
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return SetHidden(event.type == SDL_APP_WILLENTERBACKGROUND, engine);
        case SDL_WINDOWEVENT:
            // The flags are read afresh at every window event, so the order and kind of events do
            // not matter. SetHidden ignores repeats.
            return SetHidden(SDL_GetWindowFlags(handles_.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN), engine);
        case SDL_MOUSEMOTION: return Input::QueueMove(ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePress(ScreenPoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueueRelease(ScreenPoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_KEYDOWN: return QueueKey(event.key.keysym.sym);
    }
}

void Window::SetHidden(bool hidden, Engine& engine) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Its release would go to another window.
    if (hidden && Input::IsHeld()) Input::QueueRelease(Input::Pointer());
    engine.onBackground.Emit(hidden);
}

void Window::ShowFailure(const std::string& reason) {
    // The box has a loop of its own, which would not notice a request to stop.
    HandleStopSignals(SIG_DFL);
    // A signal that came before the handlers were reset exists only as this flag; a later one ends
    // the process by itself.
    if (stopSignalled) return;
    SDL_HideWindow(handles_.window);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(handles_.window), reason.c_str(), nullptr);
}

void Window::OpenPage(const std::string& address) {
    const std::optional<std::string> target = BrowserAddress(address);
    // A refused address has already been dealt with in BrowserAddress, so only a failure to open
    // is logged here.
    if (target && SDL_OpenURL(target->c_str()) != 0) Log::Warning("Cannot open {0}: {1}", *target, SDL_GetError());
}

void Window::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace Orvane
