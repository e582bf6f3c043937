#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/service.h"
#include "platform/base/signal.h"

namespace Orvane {

class Host;
class KeyValueFile;

// The steps of a frame, in order.
enum class Phase {
    Input,
    Framework,
    Components,
    Tweens,
    Animations,
    Triggers,
    Routines,
    Destruction,
    Layout,
    Audio,
    Count
};

struct EngineOptions {
    std::string assetsFolder;  // the folder that holds Assets/
    std::string dataFolder;    // the player's files
    std::uint64_t seed = 0;
    std::optional<double> now;  // sets the calendar's clock
    Host* host = nullptr;       // must outlive the engine
};

// One running game: its scene, its services and its frame. There is one at a time.
class Engine {
public:
    static constexpr float kLongestStep = 0.1f;

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    // Emits `onQuit`, destroys the scene's objects, then the services.
    ~Engine();

    static Engine& Current() { return *current_; }

    // Runs every phase once. Drawing is apart from this, and changes nothing.
    void RunFrame(float seconds);
    // A service joins the frame from its constructor: On(Phase::Tweens).Add(Owner::Forever(), ...). Handlers get the
    // frame's step in seconds.
    Signal<float>& On(Phase phase) { return phases_[static_cast<int>(phase)]; }

    // Asks the host to end the game after this frame.
    void Quit() { quitting_ = true; }
    // The game cannot go on: it quits, and the host shows the first reason given and exits non-zero.
    void Fail(std::string reason);
    bool IsQuitting() const { return quitting_; }
    const std::optional<std::string>& Failure() const { return failure_; }

    const std::string& AssetsFolder() const { return options_.assetsFolder; }
    const std::string& DataFolder() const { return options_.dataFolder; }
    Host& GetHost() { return *options_.host; }
    // Small facts about this installation, in preferences.json.
    KeyValueFile& Preferences();

    // The host emits this when the game goes to the background (true) and comes back (false).
    Signal<bool> onBackground;
    // The game is ending; the scene and every service are still there.
    Signal<> onQuit;

private:
    static inline Engine* current_ = nullptr;

    EngineOptions options_;
    std::array<Signal<float>, static_cast<int>(Phase::Count)> phases_;
    bool quitting_ = false;
    std::optional<std::string> failure_;
    std::optional<ServiceScope> services_;
};

// The frame's time.
class Time {
public:
    // This frame's step in seconds.
    static float Delta() { return Service<Time>().delta_; }
    // The sum of all steps so far.
    static double Elapsed() { return Service<Time>().elapsed_; }
    static std::int64_t Frame() { return Service<Time>().frame_; }

private:
    friend class Engine;
    float delta_ = 0;
    double elapsed_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace Orvane
