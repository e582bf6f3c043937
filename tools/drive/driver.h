#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "drive/tally.h"
#include "platform/base/random.h"
#include "platform/engine/host.h"
#include "platform/host/offscreen.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Drive {

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the game with no window, a sixtieth of a second a frame, through the pointer and the keyboard alone. Paths are
// those of object_path.h. Whatever cannot be done throws a StepFailure. The game ends in the ordinary way with this.
class Driver final : public Host {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kUsualPatience = 30;

    // The engine runs from here on, with an empty scene, and the game starts with the first frame. The clock moves only
    // with the frames, and the seed is 1 unless one is given.
    explicit Driver(Options options);

    void Frame();
    void Wait(float seconds);
    SceneObject& Until(std::string_view path, float patience = kUsualPatience);
    void Gone(std::string_view path, float patience = kUsualPatience);

    // The object that is shown there now.
    SceneObject& Shown(std::string_view path);
    // Of its label, or of the first shown below it, as the player reads it.
    std::string Text(std::string_view path);
    Screenshot Capture();
    Screenshot Capture(const DrawList& list);

    // Through the real hit test; fails when something else would take the tap.
    void Tap(std::string_view path);
    void TapAt(Vector2 point);
    // Presses, moves there within a few frames, holds until the time is up and releases.
    void Drag(Vector2 from, Vector2 to, float seconds);
    void Type(std::string_view text);
    bool WantsText() const { return textWanted_; }
    // For random input. It is apart from the game's own, and goes on through a restart.
    RandomStream& Dice() { return dice_; }

    // From here on, a frame stands for this much time.
    void SetStep(float seconds) { step_ = seconds; }
    // From here on, the draw list is made once in so many frames; with 0, only for a capture.
    void DrawEvery(int frames) { drawEvery_ = frames; }
    // The screen becomes what a window of this size would give.
    void Resize(Vector2 windowSize);

    // Ends the game and starts another on the same files, with the clock where it was.
    void Restart();
    // Keeps the game from starting, if it has not yet, to leave the scene to the caller.
    void KeepSceneEmpty() { started_ = true; }

    Engine& GetEngine() { return game_->GetEngine(); }
    // What a browser would have been sent to.
    const std::vector<std::string>& OpenedPages() const { return openedPages_; }

    // What a script has noted of each path, to compare with later. It outlasts a restart.
    std::map<std::string, std::string, std::less<>> notes;
    // Every battle, as it runs.
    Tally tally;
    // Called before each frame and after it is drawn (when it is), for whoever times the frames.
    std::function<void()> beforeFrame, afterFrame;

    void OpenPage(const std::string& address) override;
    void SetTextInput(bool wanted) override { textWanted_ = wanted; }

private:
    void StartGame();
    int FramesIn(float seconds) const;

    Options options_;
    RandomStream dice_;
    float step_ = kFrame;
    int drawEvery_ = 0;
    std::vector<std::string> openedPages_;
    bool started_ = false, textWanted_ = false;
    std::unique_ptr<Offscreen> offscreen_;
    std::optional<Game> game_;
};

}  // namespace Orvane::Drive
