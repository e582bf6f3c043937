/*
 * Checks the order in which pooled events, state machines and procedures act, and what survives
 * when they are changed from inside their own callbacks. Fired events wait for the next frame,
 * while a change of state takes effect at once, and several tests turn on that difference.
 * Handlers and states write notes, which each test takes and compares in order.
 */
#include "platform/engine/scene.h"
#include "platform/framework/event_bus.h"
#include "platform/framework/parcel.h"
#include "platform/framework/procedures.h"
#include "support/framework_test.h"

namespace Orvane::Test {
namespace {

using EventsAndStates = FrameworkTest;

struct Ping : GameEvent<Ping> {
    int number = 0;

    static Pooled<Ping> Create(int number) {
        Pooled<Ping> event = Acquire();
        event->number = number;
        return event;
    }
    // Differs from the initial 0, so a record that has been through the pool can be told from a
    // new one.
    void Clear() override { number = -1; }
};

TEST_F(EventsAndStates, ARecordReturnsClearedWhenItsLastHolderLetsGo) {
    Pooled<Ping> ping = Ping::Create(7);
    const Ref<Ping> watch = ping.Get();
    const Ping* address = ping.Get();
    // The parcel becomes a second holder, so the record outlives `ping`, while `watch` only
    // observes it and turns empty once the parcel lets go.
    Parcel parcel = ping;
    ping = nullptr;
    EXPECT_EQ(parcel.As<Ping>()->number, 7);
    EXPECT_TRUE(parcel.Is<GameEventArgs>(address));
    EXPECT_FALSE(parcel.As<Component>());

    parcel = {};
    EXPECT_FALSE(watch);
    ping = ReferencePool::Acquire<Ping>();
    EXPECT_EQ(ping.Get(), address);
    EXPECT_EQ(ping->number, -1);
}

TEST_F(EventsAndStates, EventsWaitForTheFrameAndSurviveWhatHandlersDo) {
    EventBus& bus = GameEntry::Event();
    Lifetime first, second, third;
    bus.Subscribe<Ping>(first, [&](const Ping& ping) {
        Note(Format("first {}", ping.number));
        // Only the first event upsets the subscriptions; without this the handler would fire and
        // throw again for 2 and 3.
        if (ping.number != 1) return;
        bus.Unsubscribe<Ping>(second);
        bus.Subscribe<Ping>(third, [] { Note("third"); });
        bus.Fire<Ping>(3);
        throw std::runtime_error("clumsy");
    });
    bus.Subscribe<Ping>(second, [] { Note("second"); });
    bus.Fire<Ping>(1);
    bus.Fire<Ping>(2);
    EXPECT_EQ(TakeNotes(), Notes{});

    RunFrames(1);
    // `second` is dropped before its turn and hears nothing. `third` joins during event 1 and
    // hears only from 2 on. Event 3, fired by a handler, still goes out in this frame, after 2,
    // and the exception stops none of it.
    EXPECT_EQ(TakeNotes(), (Notes{"first 1", "first 2", "third", "first 3", "third"}));
    EXPECT_EQ(log.TakeErrors("clumsy"), 1);
    // Event 3 was made while 1 was being handled and 2 was waiting, so no record could be reused
    // and three come back.
    EXPECT_EQ(ReferencePool::SpareCount<Ping>(), 3);
}

struct Walker {
    Pooled<Fsm<Walker>> fsm;
};

struct Fall : FsmState<Walker> {
    void OnEnter(Fsm<Walker>&) override { FrameworkTest::Note("enter fall"); }
    void OnUpdate(Fsm<Walker>& fsm, float, float) override {
        // The machine is destroyed while its own update is running. The change of state that
        // follows must then do nothing, or a second "enter fall" would be noted.
        GameEntry::Fsm().DestroyFsm(fsm.Owner().fsm);
        fsm.ChangeState<Fall>();
    }
    void OnLeave(Fsm<Walker>&, bool isShutdown) override { FrameworkTest::Note(Format("leave fall {}", isShutdown)); }
};

struct Stand : FsmState<Walker> {
    void OnUpdate(Fsm<Walker>& fsm, float, float) override { fsm.ChangeState<Fall>(); }
    void OnLeave(Fsm<Walker>&, bool isShutdown) override { FrameworkTest::Note(Format("leave stand {}", isShutdown)); }
};

TEST_F(EventsAndStates, AMachineChangesAtOnceAndMayBeDestroyedFromInside) {
    Walker walkers[3];
    for (Walker& walker : walkers) {
        walker.fsm = GameEntry::Fsm().CreateFsm("walker", walker,
                                                {ReferencePool::Acquire<Stand>(), ReferencePool::Acquire<Fall>()});
        walker.fsm->Start<Stand>();
    }
    // This walker gives up its machine before the first frame, and the notes below hold nothing
    // from it.
    walkers[1].fsm = nullptr;

    RunFrames(1);
    EXPECT_TRUE(walkers[0].fsm->IsIn<Fall>());
    EXPECT_FALSE(walkers[0].fsm->IsIn<Stand>());
    // Both machines change within one update, but Fall is not updated until the next frame, or it
    // would already have destroyed them.
    EXPECT_EQ(TakeNotes(), (Notes{"leave stand false", "enter fall", "leave stand false", "enter fall"}));
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), (Notes{"leave fall true", "leave fall true"}));
    EXPECT_EQ(GameEntry::Fsm().Count(), 0);
    // The Fall of the walker that never fell has come back to the pool too.
    EXPECT_EQ(ReferencePool::SpareCount<Fall>(), 3);
}

struct TestLevel : ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override { FrameworkTest::Note(Format("level {}", owner.GetData("Next"))); }
    void OnLeave(ProcedureOwner&, bool) override {
        // Looks for the scene's object to learn whether procedures are left before the scene is
        // torn down.
        FrameworkTest::Note(Scene::Find("start") ? "left with the scene there" : "left too late");
    }
};
ORVANE_PROCEDURE(TestLevel);

struct TestLaunch : ProcedureBase {
    void OnEnter(ProcedureOwner&) override {
        // The event fired in OnUpdate is delivered only after this procedure has been left, so the
        // note must never appear.
        GameEntry::Event().Subscribe<Ping>(this, [] { FrameworkTest::Note("ping after leaving"); });
    }
    void OnUpdate(ProcedureOwner& owner, float, float) override {
        GameEntry::Event().Fire<Ping>(0);
        // Set before the change, because TestLevel is entered within that call and reads it there.
        owner.SetData("Next", 2);
        owner.ChangeState(*GameEntry::Procedure().FindProcedure("Orvane.TestLevel"));
    }
};
ORVANE_PROCEDURE(TestLaunch);

TEST_F(EventsAndStates, TheEntryRunsTheProceduresOfItsSceneUntilTheGameQuits) {
    Make("{name: start, GameEntry: {procedures: [TestLaunch, TestLevel], entrance: TestLaunch}}");
    RunFrames(4);
    EXPECT_TRUE(GameEntry::Procedure().IsIn<TestLevel>());
    Restart();
    EXPECT_EQ(TakeNotes(), (Notes{"level 2", "left with the scene there"}));

    // No procedure has this name, and the failure must quote it so that a slip in scene data can
    // be found.
    Make("{name: start, GameEntry: {procedures: [TestLunch], entrance: TestLunch}}");
    RunFrames(1);
    EXPECT_NE(engine->Failure().value_or("").find("TestLunch"), std::string::npos);
}

}  // namespace
}  // namespace Orvane::Test
