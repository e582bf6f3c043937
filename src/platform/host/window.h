#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/host.h"
#include "platform/host/gpu.h"
#include "platform/host/viewport.h"

struct SDL_Window;
union SDL_Event;

namespace Orvane {

class Engine;

// The game's window on a desktop: it feeds the engine input and frames, and shows what it draws. There is one at a
// time.
class Window final : public Host {
public:
    // What it throws when there is no display, so that the program can say what to do without one.
    struct NoDisplay : std::runtime_error {
        NoDisplay() : std::runtime_error("Cannot open a window: there is no display") {}
    };

    // Without a size it fits the desktop. Throws, with a line for the player, when there is no display or no GL.
    Window(const std::string& title, std::optional<Vector2> size);
    ~Window() override;

    Vector2 ScreenSize() const { return viewport_.screenSize; }
    // Until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
    void Run(Engine& engine);
    // Returns when the player has dismissed it.
    void ShowFailure(const std::string& reason);

    void OpenPage(const std::string& address) override;
    void SetTextInput(bool wanted) override;

private:
    // The video system, the window and its GL context, which end in the reverse order however far they got.
    struct Handles {
        SDL_Window* window = nullptr;
        void* context = nullptr;
        ~Handles();
    };

    void Measure();
    void Handle(const SDL_Event& event, Engine& engine);
    void SetHidden(bool hidden, Engine& engine);
    Vector2 ScreenPoint(int x, int y) const;
    double DisplayPeriod() const;

    Handles handles_;
    std::optional<Gpu> gpu_;
    Viewport viewport_;
    bool hidden_ = false;
};

}  // namespace Orvane
