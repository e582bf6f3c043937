/*
 * Builds small scenes from text, steps them frame by frame with chosen lengths, and compares what
 * came of it with exact expectations. The life-cycle and contact tests hang a Witness on their
 * objects; it writes its callbacks into the shared Journal, which the fixture empties whenever it
 * reads it. The animator tests in and out of sight set two animators of the same state side by
 * side, so that the one that keeps posing tells where the other must stand. Much rests on timing:
 * some effects show at once, others after a frame has run.
 */
#include "platform/engine/scene.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/engine/animator.h"
#include "platform/engine/fields.h"
#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/routine.h"
#include "platform/engine/trigger.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all witnesses through Service<Journal>(), so the order of its lines is the order of
// callbacks across objects, not just within one.
struct Journal {
    std::vector<std::string> lines;
};

// Writes down every callback that it gets.
class Witness : public Component {
public:
    // Hooks by which a test acts from inside a callback, such as destroying objects in mid-frame.
    // They are empty unless set, hence the checks before each call.
    std::function<void()> eachFrame, onEnter;
    Ref<Witness> other;

    void Read(Fields& fields) override { fields.Read("other", other); }

private:
    void Note(const std::string& what) { Service<Journal>().lines.push_back(Object().Name() + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerStay(Trigger& trigger) override { Note("stay " + trigger.Object().Name()); }
    void OnTriggerLeave(Trigger& trigger) override { Note("leave " + trigger.Object().Name()); }
    // The line is written before the hook runs, so whatever the hook causes is journaled after it.
    void OnTriggerEnter(Trigger& trigger) override {
        Note("enter " + trigger.Object().Name());
        if (onEnter) onEnter();
    }
    // Writes no line, so that the expected lists need not name every frame that ran.
    void OnFrame(float) override {
        if (eachFrame) eachFrame();
    }
};

ORVANE_COMPONENT(Witness);

class SceneTest : public Test::EngineTest {
protected:
    // Leaves an empty journal behind: a second call hears nothing unless something happened in
    // between.
    static std::vector<std::string> Heard() { return std::exchange(Service<Journal>().lines, {}); }
    // Does not empty the journal first, so lines from calls made before the frame come too. A test
    // that wants the frame alone calls Heard() beforehand.
    std::vector<std::string> HeardInAFrame() {
        RunFrames(1);
        return Heard();
    }
};

TEST_F(SceneTest, ComponentsGoThroughTheirLifeInOrder) {
    // `b` starts inactive, so it is created but neither enabled nor started. Its creation is heard
    // before its parent's.
    SceneObject& a = Make("{name: a, Witness: {other: b}, children: [{name: b, active: false, Witness: }]}");
    EXPECT_THAT(Heard(), ElementsAre("b create", "a create", "a enable"));
    EXPECT_EQ(a.Get<Witness>()->other.Get(), a.Find<Witness>("b"));
    EXPECT_THAT(HeardInAFrame(), ElementsAre("a start"));

    // These three calls give the first five lines below; the frame adds just "b start". `a` was
    // started before, and being enabled again does not start it twice.
    a.Find("b")->SetActive(true);
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("b enable", "a disable", "b disable", "a enable", "b enable", "b start"));

    // Destroy waits for the frame, so nothing is heard until one runs. Then the whole tree is
    // disabled before the first object in it is destroyed.
    a.Destroy();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(HeardInAFrame(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_EQ(Scene::Find("a"), nullptr);
}

TEST_F(SceneTest, AComponentMayDestroyItsParentAndThrowFromItsOwnFrame) {
    SceneObject& list = Make("{name: list, children: [{name: cell, Witness: }, {name: next, Witness: }]}");
    const Ref<Witness> cell = list.Find<Witness>("cell");
    int siblingFrames = 0, strangerFrames = 0;
    // `self` is a plain pointer because the Ref reads as empty once the list is destroyed. The
    // component must stay readable until its callback is left, which the thrown message proves by
    // using its name.
    cell->eachFrame = [&, self = cell.Get()] {
        list.DestroyNow();
        EXPECT_FALSE(cell);
        throw std::runtime_error(self->Object().Name() + " is still readable");
    };
    list.Find<Witness>("next")->eachFrame = [&] { ++siblingFrames; };
    Make("Witness:").Get<Witness>()->eachFrame = [&] { ++strangerFrames; };

    // The second frame shows that the error is not repeated, that `next` went with its parent
    // before its turn came, and that an object outside the list still gets both frames.
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("Exception in cell: cell is still readable"), 1);
    EXPECT_EQ(siblingFrames, 0);
    EXPECT_EQ(strangerFrames, 2);
}

// Objects of one tag share it, and yet each has its own.
TEST_F(SceneTest, RetaggingAnObjectLeavesTheOthersAsTheyWere) {
    SceneObject& soldier = Make("{name: soldier, tag: unit}");
    SceneObject& hero = Make("{name: hero, tag: unit}");
    SceneObject& stone = SceneObject::Create("stone");
    SceneObject& tree = SceneObject::Create("tree");
    EXPECT_EQ(stone.Tag(), "");

    // `soldier` leaves a tag that `hero` still has, then `stone` takes up that same tag. `tree` is
    // never tagged and must not pick up anything from the others.
    soldier.SetTag("fallen");
    stone.SetTag("unit");
    hero.SetTag("");
    EXPECT_EQ(soldier.Tag(), "fallen");
    EXPECT_EQ(stone.Tag(), "unit");
    EXPECT_EQ(hero.Tag(), "");
    EXPECT_EQ(tree.Tag(), "");

    // However many tags there come to be.
    std::vector<SceneObject*> marked;
    for (int i = 0; i < 100; ++i) marked.push_back(&SceneObject::Create("marked"));
    // Tagging and checking are separate loops, so that a later tag which disturbed an earlier one
    // would show.
    for (int i = 0; i < 100; ++i) marked[i]->SetTag(Format("mark {0}", i));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(marked[i]->Tag(), Format("mark {0}", i));
    EXPECT_EQ(soldier.Tag(), "fallen");
}

TEST_F(SceneTest, PlacesFollowParentsThroughScaleTurnAndMirror) {
    SceneObject& parent = Make("{position: [10, 0], scale: 2, rotation: [0, 180, 90], children: [{position: [1, 1]}]}");
    SceneObject& child = parent.Child(0);
    // Local (1, 1) is scaled to (2, 2), turned by 90 to (-2, 2), mirrored to (2, 2) and moved by
    // (10, 0) to (12, 2).
    EXPECT_LT(Distance(child.Position(), {12, 2}), 1e-5f);
    child.SetPosition({3, 4});
    EXPECT_LT(Distance(child.Position(), {3, 4}), 1e-5f);
    // An unturned world rotation makes the child undo its parent's turn and mirror, yet the
    // parent's scale stays: the x axis is 2 long.
    child.SetRotation({});
    EXPECT_LT(Distance(child.LocalToWorld().xAxis, {2, 0}), 1e-5f);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAtOnce) {
    SceneObject& panel = Make(R"(
        {size: [200, 100], pivot: bottom-left, children: [
          {name: corner, anchor: top-right, pivot: top-right, size: [20, 10], position: [-5, -5]},
          {name: inside, inset: [1, 2, 3, 4]}]})");
    panel.Rectangle()->SetSize({400, 300});
    // The corner's anchor is now at (400, 300), so its top right is at (395, 295); less its size
    // of 20 by 10, that gives (375, 285).
    EXPECT_EQ(panel.Find("corner")->Rectangle()->WorldBounds(), (Rect{375, 285, 20, 10}));
    // The inset counts left, top, right, bottom: width 400 - 1 - 3 = 396, height 300 - 2 - 4 =
    // 294, standing at (1, 4).
    EXPECT_EQ(panel.Find("inside")->Rectangle()->WorldBounds(), (Rect{1, 4, 396, 294}));
}

TEST_F(SceneTest, ATurnedBoxHearsWhatEntersStaysAndLeaves) {
    // The box lies along the diagonal. (5, 5) is on its middle line, about 7.1 from the centre and
    // within its half length of 10, while (5, 0) is about 3.5 off that line.
    Make("{name: blade, rotation: 45, BoxTrigger: {size: [20, 1], senses: true}, Witness: }");
    SceneObject& inside = Make("{name: inside, position: [5, 5], CircleTrigger: }");
    SceneObject& beside = Make("{name: beside, position: [5, 0], CircleTrigger: }");
    Heard();
    EXPECT_THAT(HeardInAFrame(), ElementsAre("blade start", "blade enter inside"));
    beside.SetPosition({-4, -3});
    EXPECT_THAT(HeardInAFrame(), ElementsAre("blade stay inside", "blade enter beside"));
    // Being switched off and being destroyed both count as leaving, and the name of the destroyed
    // object can still be told.
    inside.SetActive(false);
    beside.DestroyNow();
    EXPECT_THAT(HeardInAFrame(), ElementsAre("blade leave beside", "blade leave inside"));
}

TEST_F(SceneTest, WhatAnEarlierContactHidesIsNotReported) {
    SceneObject& bomb = Make("{name: bomb, CircleTrigger: {senses: true}, Witness: }");
    Make("{name: first, CircleTrigger: }");
    SceneObject& second = Make("{name: second, CircleTrigger: }");
    // All three stand at the same place, so `second` would be entered too, had the first contact
    // not switched it off.
    bomb.Get<Witness>()->onEnter = [&] { second.SetActive(false); };
    Heard();
    EXPECT_THAT(HeardInAFrame(), ElementsAre("bomb start", "bomb enter first"));
}

Routine CountAfter(float seconds, int* count) {
    co_await Wait{seconds};
    ++*count;
}

Routine CountThrice(int* count) {
    co_await NextFrame{};
    ++*count;
    // Awaiting a routine holds this one until the inner one has ended, so the two waits follow one
    // another.
    co_await CountAfter(0.25f, count);
    co_await CountAfter(0.25f, count);
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirOwner) {
    Lifetime owner;
    int count = 0;
    StartRoutine(owner, CountThrice(&count));
    EXPECT_EQ(count, 0);
    // The first frame counts 1 and begins the wait of 0.25; two more frames make 0.2, which is
    // short of it. The fourth makes 0.3 and counts 2.
    RunFrames(3, 0.1f);
    EXPECT_EQ(count, 1);
    RunFrames(1, 0.1f);
    EXPECT_EQ(count, 2);
    // Ends the routine in its last wait. Nine frames are 0.9 seconds, far more than that wait
    // needed.
    owner.RenewRefs();
    RunFrames(9, 0.1f);
    EXPECT_EQ(count, 2);
}

TEST_F(SceneTest, AnAnimatorPlaysItsFirstStateFromEveryEnabling) {
    SceneObject& popup = Make(R"(
        Animator: {states: [{name: pop, length: 0.2, keys: {panel: {scale: [[0, 0], [0.2, 2]]}}}]}
        children: [{name: panel}])");
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(popup.Child(0).LocalScale().x, 1);
    RunFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(popup.Child(0).LocalScale().x, 2);
    // Time runs on past the end, 0.3 / 0.2 = 1.5, while the scale holds its last key.
    EXPECT_FLOAT_EQ(popup.Get<Animator>()->NormalizedTime(), 1.5f);
    popup.SetActive(false);
    popup.SetActive(true);
    // No frame has run since the enabling, so the first key is applied by the enabling itself.
    EXPECT_FLOAT_EQ(popup.Child(0).LocalScale().x, 0);
}

// Twin animators of one state, far out of sight, under a holder that is or is not a crowd: `lazy` poses only in sight,
// `busy` always.
struct Twins {
    SceneObject &holder, &lazy, &busy;
};

// Both animators are children of the holder, so destroying it takes them along and the references
// in Twins must not be used after that.
Twins MakeTwins(std::string_view crowd, std::string_view state) {
    const auto animator = [&](std::string_view onlyInSight) {
        return Format("Animator: {{onlyInSight: {0}, states: [{1}]}}\nchildren: [{{name: cloud}}]", onlyInSight, state);
    };
    SceneObject& holder = Test::EngineTest::Make(crowd);
    Twins twins{holder, Test::EngineTest::Make(animator("true"), &holder),
                Test::EngineTest::Make(animator("false"), &holder)};
    for (SceneObject* puff : {&twins.lazy, &twins.busy}) puff->SetPosition({40, 0});
    return twins;
}

constexpr const char* kCrowds[] = {"{}", "{rotation: 20, Cluster: {margin: 3}}"};

// A puff's drift is for the eye alone: far out of sight it need not be posed, but in sight it must stand where it
// would, alone or as a place of a crowd.
TEST_F(SceneTest, AnAnimatorOnlyInSightPosesNearTheCameraAsIfItHadPosedAllAlong) {
    Camera& camera = Make("Camera: {orthographicSize: 5}").Require<Camera>();
    for (const char* crowd : kCrowds) {
        // The round before left the camera at (-20, 0).
        camera.Object().SetPosition({});
        const auto [holder, lazy, busy] = MakeTwins(crowd, R"({name: drift, length: 1, loop: true,
            keys: {cloud: {position: [[0, [0, 0]], [0.5, [1, 0.5], sine], [1, [0, 0]]]}}})");
        RunFrames(1, 0.1f);
        const Vector2 wherePlayStopped = lazy.Child(0).LocalPosition();
        RunFrames(3, 0.1f);
        EXPECT_EQ(lazy.Child(0).LocalPosition(), wherePlayStopped) << crowd << ": it posed out of sight";
        EXPECT_NE(busy.Child(0).LocalPosition(), wherePlayStopped) << crowd;

        // Near the view's edge, with the camera where it is or come to it, it stands where the one that always poses
        // does.
        for (SceneObject* puff : {&lazy, &busy}) puff->SetPosition({9, 0});
        // The clock stands at 0.4 + 0.13 = 0.53, beyond the middle key, so the lazy one must have
        // kept time while it was not posing.
        RunFrames(1, 0.13f);
        EXPECT_EQ(lazy.Child(0).LocalPosition(), busy.Child(0).LocalPosition()) << crowd;
        camera.Object().SetPosition({-20, 0});
        for (SceneObject* puff : {&lazy, &busy}) puff->SetPosition({-20, 0});
        RunFrames(1, 0.21f);
        EXPECT_EQ(lazy.Child(0).LocalPosition(), busy.Child(0).LocalPosition()) << crowd;
        holder.DestroyNow();
    }
}

// A state that does not loop, and ends while its object is far out of sight, is seen at its end once it comes near.
TEST_F(SceneTest, AnAnimatorOnlyInSightThatEndedOutOfSightPosesItsEndWhenSeen) {
    Make("Camera: {orthographicSize: 5}");
    for (const char* crowd : kCrowds) {
        const auto [holder, lazy, busy] =
            MakeTwins(crowd, "{name: rise, length: 1, keys: {cloud: {position: [[0, [0, 0]], [1, [1, 0.5], sine]]}}}");
        // 1.5 seconds, so the state of length 1 is over before either comes into view.
        RunFrames(15, 0.1f);
        EXPECT_NE(lazy.Child(0).LocalPosition(), busy.Child(0).LocalPosition()) << crowd << ": it posed out of sight";
        for (SceneObject* puff : {&lazy, &busy}) puff->SetPosition({0, 0});
        RunFrames(2, 0.1f);
        EXPECT_EQ(lazy.Child(0).LocalPosition(), Vector2(1, 0.5f)) << crowd;
        EXPECT_EQ(busy.Child(0).LocalPosition(), Vector2(1, 0.5f)) << crowd;
        holder.DestroyNow();
    }
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenGoingDownAndThenUp) {
    // The two places differ, so that the pointer at (1, 1) shows that the release is held back
    // until the next frame.
    Input::QueuePress({1, 1});
    Input::QueueRelease({2, 2});
    RunFrames(1);
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
    EXPECT_EQ(Input::Pointer(), Vector2(1, 1));
    RunFrames(1);
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
}

}  // namespace
}  // namespace Orvane
