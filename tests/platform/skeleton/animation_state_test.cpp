/*
 * Plays short animations and compares what their handlers report with an expected line of text.
 * The fixture's constructor turns each report into a mark: "<name" for a start, the bare name for
 * an event, "name>" for a completed round and "name!" for an interruption. Time moves by Advance
 * or by whole frames, and Heard hands over the marks and empties the line.
 */
#include <utility>

#include "platform/skeleton/skeleton_test.h"

namespace Orvane::Test {
namespace {

class AnimationStateTest : public SkeletonTest {
protected:
    AnimationStateTest() {
        state.onStart.Add(listener, [this](const TrackEntry& entry) { heard += "<" + entry.Name() + " "; });
        state.onEvent.Add(listener,
                          [this](const TrackEntry&, const SkeletonEvent& event) { heard += event.name + " "; });
        state.onComplete.Add(listener, [this](const TrackEntry& entry) { heard += entry.Name() + "> "; });
        state.onInterrupt.Add(listener, [this](const TrackEntry& entry) { heard += entry.Name() + "! "; });
    }

    std::string Heard() { return std::exchange(heard, {}); }
    // The action runs after the event has been noted, because the constructor's handler was added
    // first.
    void OnBeat(std::string name, std::function<void()> action) {
        state.onEvent.Add(listener, [name, action](const TrackEntry&, const SkeletonEvent& event) {
            if (event.name == name) action();
        });
    }

    Lifetime listener;
    std::string heard;
    SkeletonRenderer& skeleton = Show(R"(
        slots: {root: {}}
        animations:
          swing: {length: 0.5, events: [[0, a], [0.25, b], [0.5, c]]}
          walk: {length: 0.25, events: [[0.125, step]]})");
    AnimationState& state = skeleton.State();
};

TEST_F(AnimationStateTest, ReportsEverythingOnceAndInOrderWhateverTheStep) {
    for (const int steps : {1, 2, 7, 64, 1000}) {
        skeleton.Play("swing");
        state.AddAnimation(0, "walk", true, 0.25f);
        for (int i = 0; i < steps; ++i) skeleton.Advance(1.3f / steps);
        // swing ends at 0.5 and walk starts 0.25 later, at 0.75; its rounds end at 1.0 and 1.25,
        // which leaves 0.05 of the 1.3.
        EXPECT_NEAR(state.Current()->time, 0.05f, 1e-3f);
        state.ClearTracks();
        EXPECT_EQ(Heard(), "<swing a b c swing> <walk step walk> step walk> walk! ") << steps;
    }
}

TEST_F(AnimationStateTest, AQueuedAnimationWaitsForTheRoundToEndOrOnlyForItsDelay) {
    state.AddAnimation(0, "walk", true, 0.5f).OnStart(listener, [this](const TrackEntry&) { heard += "own "; });
    skeleton.Advance(0.4f);
    EXPECT_EQ(state.Current(), nullptr);
    // walk starts at 0.5, so at 0.8 it has had one round of 0.25 and 0.05 of the next.
    skeleton.Advance(0.4f);
    EXPECT_EQ(Heard(), "own <walk step walk> ");

    // With no delay it takes over when the current round ends, so walk is completed and not
    // interrupted.
    state.AddAnimation(0, "swing", false);
    skeleton.Advance(0.25f);
    EXPECT_EQ(Heard(), "step walk> <swing a ");
}

TEST_F(AnimationStateTest, AnEntrysHandlersGoWithItAndOnlyAnUnfinishedOneIsInterrupted) {
    const auto note = [this](const char* text) { return [this, text](const TrackEntry&) { heard += text; }; };
    skeleton.Play("walk").OnComplete(listener, note("done ")).OnInterrupt(listener, note("cut "));
    state.AddAnimation(0, "walk", true);
    // Play also throws away the queued walk, which never reports a start.
    skeleton.Play("swing");
    skeleton.Advance(5);
    EXPECT_EQ(Heard(), "<walk cut walk! <swing a b c swing> ");

    Lifetime brief;
    skeleton.Play("walk").OnComplete(brief, note("stale "));
    brief.RenewRefs();
    skeleton.Advance(1);
    skeleton.Play("walk").OnComplete(listener, note("done "));
    skeleton.Advance(1);
    EXPECT_EQ(Heard(), "<walk step walk> <walk step done walk> ");
}

TEST_F(AnimationStateTest, AHandlerMayReplaceTheAnimationAndAddTracks) {
    OnBeat("b", [this] {
        state.SetAnimation(3, "walk", false);
        skeleton.Play("walk");
    });
    skeleton.Play("swing");
    skeleton.Advance(1);
    // The walk on track 3 still gets the rest of this step and completes; the one that replaced
    // swing waits at time 0.
    EXPECT_EQ(Heard(), "<swing a b <walk swing! <walk step walk> ");
    EXPECT_EQ(state.Current()->time, 0);
}

TEST_F(AnimationStateTest, AHandlerMayHideOrDestroyTheObject) {
    OnBeat("a", [this] { skeleton.Object().SetActive(false); });
    OnBeat("b", [this] { skeleton.Object().DestroyNow(); });
    // One frame now covers all of swing, yet nothing after the event that hides or destroys the
    // object may be heard.
    skeleton.timeScale = 100;
    skeleton.Play("swing");
    RunFrames(3);
    EXPECT_EQ(Heard(), "<swing a ");

    skeleton.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Heard(), "b ");
}

TEST_F(AnimationStateTest, TheClockFollowsTheTimeScale) {
    skeleton.timeScale = 0;
    skeleton.Play("swing");
    RunFrames(60);
    // At a standstill even the event at time 0 is not reached.
    EXPECT_EQ(Heard(), "<swing ");

    skeleton.timeScale = 0.3f;
    RunFrames(60);
    EXPECT_EQ(Heard(), "a b ");
    EXPECT_NEAR(state.Current()->time, 0.3f, 1e-4f);
}

TEST_F(AnimationStateTest, AnUnknownAnimationIsLoggedAndStillCompletes) {
    skeleton.Play("dance", true);
    RunFrames(3);
    // The entry has an empty name and completes once, although a loop was asked for.
    EXPECT_EQ(Heard(), "< > ");
    EXPECT_EQ(log.TakeErrors("no animation 'dance'"), 1);
}

TEST_F(AnimationStateTest, AQueuedAnimationThatIsRefusedLeavesNothingDue) {
    skeleton.Play("swing");
    skeleton.SetData(nullptr);
    Heard();
    EXPECT_THROW(state.AddAnimation(0, "walk", true), std::logic_error);
    skeleton.Advance(1);
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace Orvane::Test
