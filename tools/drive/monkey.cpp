/*
 * Plays at random to bring out failures, and finds the way back to the menu afterwards. Monkey
 * lets a Player act in changing moods and checks the player's record after each act. ReturnToMenu
 * takes one step at a time towards the menu until it has seen it twice running. Both rely on the
 * controls that a tap can reach at that moment, gathered anew because any frame may change the
 * screen.
 */
#include "drive/monkey.h"

#include <map>

#include "battle/control/level_control.h"
#include "data/player/data_player.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/object_path.h"
#include "platform/base/format.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/widgets/pointer.h"
#include "ui/common/tutorial.h"

namespace Orvane::Drive {
namespace {

Vector2 CentreOf(const SceneObject& object) { return object.Rectangle()->WorldBounds().Centre(); }

// Inactive children are skipped with all that is below them. The object itself is not tested, so
// the caller must pass an active one.
void AppendControls(const SceneObject& object, std::vector<const SceneObject*>& controls) {
    if (object.Rectangle() && object.Get<PressHandler>()) {
        const Vector2 centre = CentreOf(object);
        // A control counts only if a press at its centre goes to that very object, which leaves
        // out those covered by something else.
        if (Rect::Between({}, Screen::Size()).Contains(centre) && Pointer::PressTarget(centre) == &object)
            controls.push_back(&object);
    }
    for (const auto& child : object.Children())
        if (child->IsActive()) AppendControls(*child, controls);
}

// Those that a tap at their centre would reach.
std::vector<const SceneObject*> ReachableControls() {
    std::vector<const SceneObject*> controls;
    AppendControls(Scene::Root(), controls);
    return controls;
}

void CheckCounts() {
    // Without a level there may be no record yet to look at.
    if (!FindLevel()) return;
    const UserData& record = GetData<DataPlayer>().userData;
    const auto check = [](std::int64_t count, std::string_view what, int id) {
        if (count < 0) throw StepFailure(Format("the record holds {0} of {1} {2}", count, what, id));
    };
    for (const auto& [item, count] : record.rewardItemDataDic) check(count, "item", static_cast<int>(item));
    for (const auto& [id, hero] : record.currentHeroInfoDic) check(hero.num, "the cards of hero", id);
    // kCountNotSet is a marker and not a count, so it passes as 0. `way` numbers the refills for
    // the message.
    for (int way = 0; const int left : record.getStaminaCount) check(left == kCountNotSet ? 0 : left, "refill", way++);
    check(record.starNum, "the stars of division", record.divisionId);
}

class Player {
public:
    // The dice are the driver's own, held by reference, so one more draw anywhere here shifts the
    // choices after it.
    explicit Player(Driver& driver) : driver_(driver), dice_(driver.Dice()) {}

    // One mood aims at controls and so tours the menus; another hardly does, and so stays in a battle. A frantic one
    // taps again before the last tap has had its effect.
    void ChangeMood() {
        // Serves as the chance that a tap aims at a control: at 0.9, about nine in ten do.
        aim_ = dice_.Value();
        longestPause_ = Chance(kFranticShare) ? 0 : dice_.Range(0.f, kLongestPause);
        // A frantic mood does not drag, since a drag takes up time as a pause would.
        dragShare_ = longestPause_ > 0 ? kDragShare : 0;
    }

    void Act() {
        // While a field has the focus, 0.7 of the acts come here; Type then enters a text in 0.7
        // of them and presses a key in the rest, so 0.49 and 0.21 of all.
        if (driver_.WantsText() && Chance(kTypingShare)) return Type();
        const Vector2 point = Chance(aim_) ? AnyControl() : Anywhere();
        if (Chance(dragShare_)) {
            const Vector2 to = Anywhere();
            driver_.Drag(point, to, dice_.Range(0.f, kLongestDrag));
        } else {
            driver_.TapAt(point);
            if (Chance(kDoubleTapShare)) driver_.TapAt(point);
        }
        // Just queued: if the pause below rounds to no frame, the wheel turns with the first frame
        // of the next act.
        if (Chance(kWheelShare)) Input::QueueWheel(dice_.Range(-kMostNotches, kMostNotches));
        driver_.Wait(dice_.Range(0.f, longestPause_));
    }

private:
    static constexpr float kTypingShare = 0.7f, kDragShare = 0.2f, kDoubleTapShare = 0.25f, kWheelShare = 0.05f;
    static constexpr float kFranticShare = 0.35f, kLongestDrag = 1.5f, kLongestPause = 0.6f, kMostNotches = 5;
    static constexpr int kMostLooks = 12;

    bool Chance(float share) { return dice_.Value() < share; }
    Vector2 Anywhere() { return Screen::Size() * Vector2{dice_.Value(), dice_.Value()}; }

    template <class List>
    const auto& AnyOf(const List& list) {
        // The list must not be empty. The upper end of the range is left out, so the index stays
        // within the list.
        return list[dice_.Range(0, static_cast<int>(std::size(list)))];
    }

    Vector2 AnyControl() {
        const std::vector<const SceneObject*> controls = ReachableControls();
        if (controls.empty()) return Anywhere();
        // It favours what it has seldom tried, or it would never get three taps deep.
        const SceneObject* choice = AnyOf(controls);
        // Up to 11 further looks, each taking the other control if it has been tried less: one
        // with 1 try displaces one with 3. With 0 looks the first choice stands, so much-used
        // controls still get their turn.
        for (int looks = dice_.Range(0, kMostLooks); looks > 0; --looks)
            if (const SceneObject* other = AnyOf(controls); tries_[other->Name()] < tries_[choice->Name()])
                choice = other;
        // Counted by name, so rows of a list whose buttons share a name also share a count.
        ++tries_[choice->Name()];
        return CentreOf(*choice);
    }

    void Type() {
        constexpr std::string_view kTexts[] = {"a",    " ",        "WWWWWWWWWWWWWWWWWWWW", "勇者", "Ü",
                                               "🙂", "\xff\xc3", "<color=#f00>",         "</b>", "{0}",
                                               "\"\\", "\n"};
        if (Chance(kTypingShare)) return driver_.Type(AnyOf(kTexts));
        // The added 1 brings Escape itself into the range.
        Input::QueueKey(static_cast<Key>(dice_.Range(0, static_cast<int>(Key::Escape) + 1)));
        driver_.Frame();
    }

    Driver& driver_;
    RandomStream& dice_;
    float aim_ = 0, longestPause_ = 0, dragShare_ = 0;
    std::map<std::string, int> tries_;  // by the control's name
};

// Gives the first match in the order of the tree, or null.
const SceneObject* Named(const std::vector<const SceneObject*>& controls, std::string_view name) {
    for (const SceneObject* control : controls)
        if (control->Name() == name) return control;
    return nullptr;
}

// True when there is no step left to take.
bool StepTowardsMenu(Driver& driver) {
    // The most direct first.
    constexpr std::string_view kWaysOut[] = {"acceptBtn", "allowBtn",   "yesBtn",  "closeBtn",
                                             "close_btn", "confirmBtn", "exitBtn", "battle_toggle"};
    const LevelControl* level = FindLevel();
    // These pointers hold until a frame runs, so the function taps at most once and then returns.
    const std::vector<const SceneObject*> controls = ReachableControls();
    // The button must be reachable too: under an open dialog it is not in the list, and the dialog
    // is closed first.
    if (level && level->State() == BattleState::Stop && Named(controls, "battle_btn")) return true;

    // The tutorial comes before the ways out, and its finger before steering.
    if (const SceneObject* target = Tutorial::PointedAt()) {
        driver.TapAt(CentreOf(*target));
    } else if (level && level->State() == BattleState::Battling && level->IsTutorial()) {
        SteerAsPupil(driver);
    } else {
        for (const std::string_view name : kWaysOut) {
            const SceneObject* way = Named(controls, name);
            if (!way) continue;
            driver.TapAt(CentreOf(*way));
            // Stops at the first way found, as the tap has run frames and the other pointers may
            // be stale.
            break;
        }
    }
    return false;
}

}  // namespace

void Monkey(Driver& driver, float seconds) {
    constexpr float kLengthOfMood = 10;
    Player player(driver);
    // Zero makes the first turn choose a mood, as the Player starts with all its shares at 0.
    double nextMood = 0;
    for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end && !driver.GetEngine().IsQuitting();) {
        if (Time::Elapsed() >= nextMood) {
            player.ChangeMood();
            nextMood = Time::Elapsed() + kLengthOfMood;
        }
        player.Act();
        // Checked after each act, so a failure shows up close to the act that caused it.
        CheckCounts();
    }
}

void ReturnToMenu(Driver& driver, float patience) {
    constexpr float kSecondsBetweenSteps = 0.3f;
    const double giveUp = Time::Elapsed() + patience;
    // The page must stay: it lingers for a moment after a tap on its button or on another tab.
    for (int looksAtMenu = 0; looksAtMenu < 2;) {
        if (Time::Elapsed() > giveUp || driver.GetEngine().IsQuitting()) {
            std::string names;
            // Lists what can be tapped, to show on which screen the way ended.
            for (const SceneObject* control : ReachableControls()) names += "\n    " + FullName(*control);
            throw StepFailure("there is no way to the menu; a tap can reach:" + names);
        }
        // Waits before each look, so that the last tap has time to take effect.
        driver.Wait(kSecondsBetweenSteps);
        // The looks must follow one another: yes, no, yes, yes counts 1, 0, 1, 2, and then ends.
        looksAtMenu = StepTowardsMenu(driver) ? looksAtMenu + 1 : 0;
    }
    CheckCounts();
}

}  // namespace Orvane::Drive
