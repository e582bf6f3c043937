/*
 * Runs the game without a window, one frame per call of Frame, and drives it by queued input. An
 * input method queues an event and then runs a frame, in which the game takes it in. Waits are
 * counted in frames of the current step, so they follow game time, not real time. The game starts
 * lazily, and what goes wrong surfaces as a StepFailure.
 */
#include "drive/driver.h"

#include <utility>

#include "drive/object_path.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/host/page_address.h"
#include "platform/host/viewport.h"
#include "platform/widgets/pointer.h"

namespace Orvane::Drive {
namespace {

constexpr int kFramesToReach = 4;

// The tap is the object's when it goes to the object or a part of it, or to the control that it is a mere part of.
void CheckTapReaches(const SceneObject& object, Vector2 point) {
    if (!Rect::Between({}, Screen::Size()).Contains(point)) throw StepFailure("its centre is off the screen");
    const SceneObject* target = Pointer::PressTarget(point);
    const SceneObject* hit = Pointer::HitTest(point);
    if (!hit) throw StepFailure("nothing takes a tap there");
    // The taker is the control that would get the press, or else whatever lies under the point.
    const SceneObject& taker = target ? *target : *hit;
    const bool isControl = object.Get<PressHandler>();
    // Naming an icon inside a button passes, though the button takes the tap. Naming a control
    // inside another control does not, if the outer one takes it.
    if (hit->IsWithin(object) || taker.IsWithin(object) || (!isControl && target && object.IsWithin(*target))) return;
    throw StepFailure(Format("the tap is taken by {0}", FullName(taker)));
}

}  // namespace

// The seed is written back into the options so that the game and the dice start from the same one,
// also after a restart.
Driver::Driver(Options options) : options_(std::move(options)), dice_(options_.seed.value_or(1)) {
    options_.seed = options_.seed.value_or(1);
    game_.emplace(options_, *this);
    Clock::Set(Clock::Now());
}

void Driver::StartGame() {
    // The flag is set before the start, so later calls return at once.
    if (std::exchange(started_, true)) return;
    Game::CheckAssets(options_.assetsFolder);
    game_->Start();
}

void Driver::Restart() {
    // Read before the old game is destroyed by emplace, so that the new one goes on from the same
    // time.
    options_.now = Clock::Now();
    game_.emplace(options_, *this);
    started_ = textWanted_ = false;
}

void Driver::Frame() {
    StartGame();
    Engine& engine = GetEngine();
    if (beforeFrame) beforeFrame();
    // A game that has quit stands still, as there would be nothing left to play.
    const bool running = !engine.IsQuitting();
    if (running) engine.RunFrame(step_);
    // The test for 0 guards the division. With 3, frames 3, 6 and 9 are drawn.
    if (drawEvery_ > 0 && Time::Frame() % drawEvery_ == 0) Stage::Draw();
    if (afterFrame) afterFrame();
    if (running) tally.Watch();
    // Checked last, so that afterFrame and the tally still see the frame that failed.
    if (engine.Failure()) throw StepFailure("the game failed: " + *engine.Failure());
}

void Driver::Resize(Vector2 windowSize) {
    // Kept in the options too, so a restart has the new size.
    options_.size = Viewport::Within(windowSize).screenSize;
    options_.safeArea.reset();
    Screen::Set(*options_.size);
}

// Rounds to the nearest frame: at a sixtieth of a second, 0.25 s is 15 frames and 0.005 s is none.
int Driver::FramesIn(float seconds) const { return static_cast<int>(std::lround(seconds / step_)); }

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

SceneObject& Driver::Until(std::string_view path, float patience) {
    StartGame();
    for (int left = FramesIn(patience); left > 0 && !FindShown(path); --left) Frame();
    // Looks once more after the last frame, and throws if the object is still not there.
    return Shown(path);
}

void Driver::Gone(std::string_view path, float patience) {
    StartGame();
    for (int left = FramesIn(patience); left > 0 && FindShown(path); --left) Frame();
    if (FindShown(path)) throw StepFailure(Format("{0} is still shown", path));
}

SceneObject& Driver::Shown(std::string_view path) {
    StartGame();
    if (SceneObject* object = FindShown(path)) return *object;
    throw StepFailure(Format("{0} is not shown{1}", path, GetEngine().IsQuitting() ? "; the game has quit" : ""));
}

std::string Driver::Text(std::string_view path) {
    if (std::optional<std::string> text = TextWithin(Shown(path))) return std::move(*text);
    throw StepFailure(Format("{0} has no label", path));
}

Screenshot Driver::Capture() {
    StartGame();
    // Draws afresh, whatever DrawEvery says.
    return Capture(Stage::Draw());
}

Screenshot Driver::Capture(const DrawList& list) {
    // Made at the first capture, so a run without captures does without it.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    return offscreen_->Capture(list);
}

void Driver::Tap(std::string_view path) {
    const SceneObject& object = Shown(path);
    if (!object.Rectangle()) throw StepFailure(Format("{0} is not on a canvas", path));
    const Vector2 centre = object.Rectangle()->WorldBounds().Centre();
    // No frame runs between this check and the press, so the tap meets the same screen.
    CheckTapReaches(object, centre);
    TapAt(centre);
}

void Driver::TapAt(Vector2 point) {
    // Press and release go into separate frames, so the game sees the pointer down in between.
    Input::QueuePress(point);
    Frame();
    Input::QueueRelease(point);
    Frame();
    // One more, for the events that the tap has fired.
    Frame();
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Input::QueuePress(from);
    Frame();
    // A drag of 0.5 s has 30 frames: it covers a quarter of the way in each of the first 4 and
    // holds for the other 26. One of 0.02 s has a single frame and arrives in it.
    const int frames = std::max(FramesIn(seconds), 1), reaching = std::min(frames, kFramesToReach);
    for (int frame = 1; frame <= frames; ++frame) {
        if (frame <= reaching) Input::QueueMove(Lerp(from, to, static_cast<float>(frame) / reaching));
        Frame();
    }
    Input::QueueRelease(to);
    Frame();
}

void Driver::Type(std::string_view text) {
    if (!textWanted_) throw StepFailure("no field has the focus");
    Input::QueueText(text);
    Frame();
}

void Driver::OpenPage(const std::string& address) {
    // An address for which BrowserAddress gives nothing is neither logged nor noted.
    if (std::optional<std::string> target = BrowserAddress(address)) {
        Log::Info("Opening {0}", *target);
        openedPages_.push_back(std::move(*target));
    }
}

}  // namespace Orvane::Drive
