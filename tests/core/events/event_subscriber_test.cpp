/*
 * Checks how an EventSubscriber adds handlers to the event bus, drops them one by one or together,
 * and refuses those it can't use. Door appends a letter for each call it gets, so its string shows
 * which handlers ran and in what order. ExpectRefusal compares the complete exception text and
 * thereby tells an invalid handler from one that was not found.
 */
#include <gmock/gmock.h>

#include "core/events/event_subscriber.h"
#include "core/game_entry.h"
#include "platform/framework/framework_exception.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Knock : GameEvent<Knock> {
    static Pooled<Knock> Create() { return Acquire(); }
};

struct Door {
    void OnKnock(const Knock&) { heard += 'k'; }
    void OnRing(const Knock&) { heard += 'r'; }

    std::string heard;
};

class Subscribers : public Test::EngineTest {
protected:
    template <class Call>
    static void ExpectRefusal(Call call, const std::string& message) {
        EXPECT_THAT(call, ThrowsMessage<FrameworkException>(StrEq(message)));
    }
    // FireNow delivers within the call, so a test can read what the door heard at once, without
    // running a frame.
    static void FireKnock() { GameEntry::Event().FireNow(Knock::Create()); }

    Lifetime owner;
    Pooled<EventSubscriber> subscriber = EventSubscriber::Create(owner);
    Door door;
};

TEST_F(Subscribers, DropTheirHandlersOneAtATimeOrAllAtOnce) {
    subscriber->Subscribe(&door, &Door::OnKnock);
    subscriber->Subscribe(&door, &Door::OnRing);
    // The same receiver and method may be subscribed twice and are then called twice, in their own
    // places: one knock is heard as "krkl".
    subscriber->Subscribe(&door, &Door::OnKnock);
    subscriber->Subscribe<Knock>([&] { door.heard += 'l'; });
    FireKnock();
    // Drops one registration, the oldest that matches. "krkl" becomes "rkl", and the next call
    // leaves "rl".
    subscriber->UnSubscribe(&door, &Door::OnKnock);
    FireKnock();
    subscriber->UnSubscribe(&door, &Door::OnKnock);
    FireKnock();
    EXPECT_EQ(door.heard,
              "krkl"
              "rkl"
              "rl");

    const std::string notThere = Format("Event '{0}' not exists specified handler.", Knock::EventId());
    ExpectRefusal([&] { subscriber->UnSubscribe(&door, &Door::OnKnock); }, notThere);
    Door other;
    // The receiver is part of what identifies a handler: OnRing is subscribed for door, not for
    // other, and the refused call leaves door's handler in place.
    ExpectRefusal([&] { subscriber->UnSubscribe(&other, &Door::OnRing); }, notThere);
    door.heard.clear();
    FireKnock();
    EXPECT_EQ(door.heard, "rl");

    subscriber->UnSubscribeAll();
    // A second call finds nothing left to drop and must pass without an exception.
    subscriber->UnSubscribeAll();
    FireKnock();
    EXPECT_EQ(door.heard, "rl");
}

TEST_F(Subscribers, RefuseAHandlerThatIsNone) {
    const std::string invalid = "Event handler is invalid.";
    // An empty function is turned away when it is subscribed, not when an event is fired; the same
    // goes for a null method and a null receiver below.
    ExpectRefusal([&] { subscriber->Subscribe<Knock>(std::function<void(const Knock&)>()); }, invalid);
    ExpectRefusal([&] { subscriber->Subscribe<Knock>(std::function<void()>()); }, invalid);
    ExpectRefusal([&] { subscriber->Subscribe(&door, static_cast<void (Door::*)(const Knock&)>(nullptr)); }, invalid);
    ExpectRefusal([&] { subscriber->Subscribe(static_cast<Door*>(nullptr), &Door::OnKnock); }, invalid);
    FireKnock();
    EXPECT_EQ(door.heard, "");
}

TEST_F(Subscribers, AreToldThatAnEmptyHandlerWasNeverThereAndKeepTheirOwn) {
    // A handler subscribed without a receiver has an empty key too, and must not be what an empty key drops.
    subscriber->Subscribe<Knock>([&] { door.heard += 'l'; });
    const std::string notThere = Format("Event '{0}' not exists specified handler.", Knock::EventId());
    // Dropping with a null receiver or method is answered with "not exists", unlike Subscribe,
    // which calls such a handler invalid.
    ExpectRefusal([&] { subscriber->UnSubscribe(static_cast<Door*>(nullptr), &Door::OnKnock); }, notThere);
    ExpectRefusal([&] { subscriber->UnSubscribe(&door, static_cast<void (Door::*)(const Knock&)>(nullptr)); },
                  notThere);
    ExpectRefusal([&] { subscriber->UnSubscribe(Knock::EventId(), EventHandlerKey()); }, notThere);
    FireKnock();
    EXPECT_EQ(door.heard, "l");
}

}  // namespace
}  // namespace Orvane
