/*
 * Plays battles and follows the tutorial through the pointer alone. On each turn a tactic gives a
 * direction, Finger queues the matching input, and the driver's frames let the game take it in.
 * The battle can end during those frames, so Autoplay looks the level up anew on each turn.
 */
#include "drive/autoplay.h"

#include "app/procedures/procedure_level.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "core/game_entry.h"
#include "drive/driver.h"
#include "drive/object_path.h"
#include "drive/tactics.h"
#include "platform/base/format.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "ui/common/tutorial.h"

namespace Orvane::Drive {
namespace {

// About as often as a person changes their mind.
constexpr float kSecondsBetweenDecisions = 0.25f;
// The drag has this length however long the direction is.
constexpr float kDragPixels = 120;
constexpr float kLongestWaitForBattle = 30;

// One finger, which steers or taps.
class Finger {
public:
    explicit Finger(Driver& driver) : driver_(driver) {}

    // With no direction it lets go, which lets the army fight.
    void Steer(Vector2 direction) {
        if (direction.IsZero()) return Lift();
        // Presses once; later calls just move the finger. On a screen of 1080 by 1920, the
        // direction (0, 2) presses at (540, 960) and moves to (540, 1080). Nothing happens until
        // the caller runs a frame.
        if (!std::exchange(down_, true)) Input::QueuePress(Rest());
        Input::QueueMove(Rest() + direction.Normalized() * kDragPixels);
    }

    void Lift() {
        if (!std::exchange(down_, false)) return;
        Input::QueueRelease(Rest());
        // Lets the game see the release before another press is queued.
        driver_.Frame();
    }

    void TapIfOffered(std::string_view path) {
        const SceneObject* object = FindShown(path);
        if (!object || !object->Require<Button>().IsInteractable()) return;
        // Read before Lift, whose frame could move or destroy the object.
        const Vector2 centre = object->Rectangle()->WorldBounds().Centre();
        Lift();
        driver_.TapAt(centre);
    }

private:
    static Vector2 Rest() { return Screen::Size() / 2; }

    Driver& driver_;
    bool down_ = false;
};

// Ends at the first cell that is not shown. Paths are looked up again for each cell, since a tap
// runs frames that can change the form.
void FireReadySkills(Finger& finger) {
    for (int cell = 0;; ++cell) {
        const std::string path = Format("UIBattlingForm/heroList/#{0}", cell);
        if (!FindShown(path)) return;
        const SceneObject* rage = FindShown(path + "/heroAngerSlider");
        if (rage && rage->Require<Slider>().Value() >= 1) finger.TapIfOffered(path + "/skillBtn");
    }
}

bool IsBattling() {
    const LevelControl* level = FindLevel();
    return level && level->State() == BattleState::Battling;
}

}  // namespace

LevelControl* FindLevel() {
    const auto* procedure = dynamic_cast<ProcedureLevel*>(GameEntry::Procedure().CurrentProcedure());
    return procedure ? procedure->Control() : nullptr;
}

void Autoplay(Driver& driver, float seconds) {
    // Covers a battle that is still loading; a game that quits ends the wait early.
    for (const double giveUp = Time::Elapsed() + kLongestWaitForBattle; !IsBattling(); driver.Frame())
        if (Time::Elapsed() > giveUp || driver.GetEngine().IsQuitting()) throw StepFailure("no battle is running");

    Finger finger(driver);
    for (const double end = Time::Elapsed() + seconds; IsBattling() && Time::Elapsed() < end;) {
        const Plan plan = Decide(*FindLevel());
        if (plan.hurry) finger.TapIfOffered("UIBattlingForm/armsSkillBtn");
        // Skills wait for a moment without steering, since tapping one lifts the finger.
        if (plan.direction.IsZero()) FireReadySkills(finger);
        finger.Steer(plan.direction);
        driver.Wait(kSecondsBetweenDecisions);
    }
    finger.Lift();
}

// Patience covers the whole way to the step, not each step on it.
void Obey(Driver& driver, int step, float patience) {
    if (!IsBattling() || !FindLevel()->IsTutorial()) throw StepFailure("the tutorial battle is not running");
    const LevelControl& level = *FindLevel();
    const double giveUp = Time::Elapsed() + patience;
    Finger finger(driver);
    while (level.CurrentGuideId() < step) {
        if (Time::Elapsed() > giveUp)
            throw StepFailure(Format("the tutorial stays at step {0}", level.CurrentGuideId()));
        // A press during a pan of the camera steers nothing, however long it is held.
        if (!level.cameraControl->isCatch) finger.Lift();
        // If the finger was lifted above, this presses anew, so the first press after the pan can
        // steer.
        finger.Steer(WayOfThePupil(level));
        driver.Wait(kSecondsBetweenDecisions);
    }
    finger.Lift();
}

void SteerAsPupil(Driver& driver) {
    // Four decisions of 0.25 s make one second.
    constexpr int kDecisions = 4;
    Finger finger(driver);
    for (int left = kDecisions; left > 0 && IsBattling(); --left) {
        finger.Steer(WayOfThePupil(*FindLevel()));
        driver.Wait(kSecondsBetweenDecisions);
    }
    finger.Lift();
}

void Follow(Driver& driver, std::string_view path, float patience) {
    using Tutorial::PointedAt;
    // The null test comes first: with nothing pointed at and nothing shown at the path, the two
    // would compare equal.
    for (const double giveUp = Time::Elapsed() + patience; !PointedAt() || PointedAt() != FindShown(path);) {
        if (Time::Elapsed() > giveUp || driver.GetEngine().IsQuitting())
            throw StepFailure("the finger points at " + (PointedAt() ? FullName(*PointedAt()) : "nothing"));
        driver.Frame();
    }
    driver.Wait(kSecondsBetweenDecisions);
    // Taps where the finger stands, not at the centre of the named object.
    driver.TapAt(driver.Until("UIGuideForm/finger_skeleton", patience).Position());
}

}  // namespace Orvane::Drive
