#include "platform/engine/trigger_world.h"

#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trigger.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

struct ContactJournal {
    std::vector<std::string> lines;
};

// Writes down every contact that its object hears of.
class ContactLog : public Component {
private:
    void Note(const std::string& what, const Trigger& other) {
        Service<ContactJournal>().lines.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }

    void OnTriggerEnter(Trigger& other) override { Note("enter", other); }
    void OnTriggerStay(Trigger& other) override { Note("stay", other); }
    void OnTriggerLeave(Trigger& other) override { Note("leave", other); }
};

ORVANE_COMPONENT(ContactLog);

// Makes the trigger of the object named `sleeper` begin to sense, with no tag, when anything enters its own.
class Wakes : public Component {
private:
    void OnTriggerEnter(Trigger& /*other*/) override {
        Scene::Root().FindDescendant("sleeper")->Get<Trigger>()->SetSenses(true);
    }
};

ORVANE_COMPONENT(Wakes);

class TriggerWorldTest : public Test::EngineTest {
protected:
    std::vector<std::string> HeardInAFrame() {
        Service<ContactJournal>().lines.clear();
        RunFrames(1);
        return std::exchange(Service<ContactJournal>().lines, {});
    }
    static int PairsTested() { return Service<TriggerWorld>().PairsTested(); }
};

// Four sensors, each with a body beside it, at corners that are far apart but a whole number of some power of two
// cells from one another, where a grid that wraps round would put them all in the same cell.
TEST_F(TriggerWorldTest, FarApartBodiesAreNotPaired) {
    std::vector<std::string> expected;
    for (const Vector2 corner : {Vector2{0, 0}, {128, 0}, {0, 128}, {128, 128}, {-256, 512}}) {
        const std::string name = Format("{0}_{1}", corner.x, corner.y);
        Make(Format("{{name: sensor_{0}, position: [{1}, {2}], CircleTrigger: {{senses: true}}, ContactLog: }}", name,
                    corner.x, corner.y));
        Make(Format("{{name: body_{0}, position: [{1}, {2}], CircleTrigger: }}", name, corner.x + 0.5f, corner.y));
        expected.push_back(Format("sensor_{0} enter body_{0}", name));
    }
    EXPECT_THAT(HeardInAFrame(), UnorderedElementsAreArray(expected));
    EXPECT_EQ(PairsTested(), 5);
}

TEST_F(TriggerWorldTest, ContactsAreFoundHoweverFarTheShapesSpread) {
    // Past the grid's most cells a side, some far ones share the cells on its edges; a huge one is in none.
    Make("{name: wall, position: [0, -3000], BoxTrigger: {size: [9000, 2]}}");
    Make("{name: west, position: [-3000, 0], CircleTrigger: {senses: true}, ContactLog: }");
    Make("{name: west_body, position: [-3000.4, 0.2], CircleTrigger: }");
    Make("{name: east, position: [3000, -2999], CircleTrigger: {senses: true}, ContactLog: }");
    Make("{name: lost, position: [1e9, 1e9], CircleTrigger: }");
    Make("{name: north, position: [2999.5, 3000], CircleTrigger: {senses: true}, ContactLog: }");
    EXPECT_THAT(HeardInAFrame(), ElementsAre("west enter west_body", "east enter wall"));
}

TEST_F(TriggerWorldTest, AWideSensorHearsItsContactsInTheOrderTheyWereEnabled) {
    Make("{name: sweep, BoxTrigger: {size: [60, 2], senses: true}, ContactLog: }");
    SceneObject& east = Make("{name: east, position: [25, 0], CircleTrigger: }");
    Make("{name: west, position: [-25, 0], CircleTrigger: }");
    Make("{name: middle, position: [0, 0], CircleTrigger: }");
    EXPECT_THAT(HeardInAFrame(), ElementsAre("sweep enter east", "sweep enter west", "sweep enter middle"));
    east.SetPosition({0, 10});
    EXPECT_THAT(HeardInAFrame(), ElementsAre("sweep stay west", "sweep stay middle", "sweep leave east"));
}

TEST_F(TriggerWorldTest, ASensorWithATagHearsOnlyShapesOfThatTag) {
    SceneObject& cloud = Make("{name: cloud, BoxTrigger: {size: [4, 4], senses: true, sensesTag: unit}, ContactLog: }");
    Make("{name: blade, BoxTrigger: {size: [4, 4], senses: true}, ContactLog: }");
    Make("{name: other_cloud, position: [1, 0], BoxTrigger: {size: [4, 4], senses: true, sensesTag: unit}}");
    SceneObject& soldier = Make("{name: soldier, tag: unit, position: [1, 1], CircleTrigger: }");
    Make("{name: stone, position: [-1, 1], CircleTrigger: }");
    SceneObject& hero = Make("{name: hero, tag: unit, position: [-1, -1], CircleTrigger: }");
    EXPECT_THAT(HeardInAFrame(),
                ElementsAre("cloud enter soldier", "cloud enter hero", "blade enter cloud", "blade enter other_cloud",
                            "blade enter soldier", "blade enter stone", "blade enter hero"));

    // One that is no longer of the tag leaves, as does one that is hidden.
    soldier.SetTag("fallen");
    hero.SetActive(false);
    EXPECT_THAT(HeardInAFrame(),
                ElementsAre("cloud leave soldier", "cloud leave hero", "blade stay cloud", "blade stay other_cloud",
                            "blade stay soldier", "blade stay stone", "blade leave hero"));

    // A sensor given another tag is enabled anew, and so comes after the others; without one it hears of all.
    cloud.Get<BoxTrigger>()->SetSensedTag("");
    EXPECT_THAT(HeardInAFrame(), ElementsAre("blade stay other_cloud", "blade stay soldier", "blade stay stone",
                                             "blade stay cloud", "cloud enter blade", "cloud enter other_cloud",
                                             "cloud enter soldier", "cloud enter stone"));
    EXPECT_EQ(PairsTested(), 4 + 4);

    // Given back its tag, it hears that those of other tags have left, and nothing new of one it still hears.
    cloud.Get<BoxTrigger>()->SetSensedTag("unit");
    soldier.SetTag("unit");
    EXPECT_THAT(HeardInAFrame(),
                ElementsAre("blade stay other_cloud", "blade stay soldier", "blade stay stone", "blade stay cloud",
                            "cloud stay soldier", "cloud leave blade", "cloud leave other_cloud", "cloud leave stone"));

    // One that ceases to sense hears that all it touched has left, once, even when nothing else senses.
    Scene::Root().FindDescendant("blade")->Get<Trigger>()->SetSenses(false);
    cloud.Get<BoxTrigger>()->SetSenses(false);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("blade leave cloud", "blade leave other_cloud", "blade leave soldier",
                                             "blade leave stone", "cloud leave soldier"));
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    cloud.Get<BoxTrigger>()->SetSenses(true);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("cloud enter soldier"));
}

// What it touched when it ceased, and was destroyed before the next frame, leaves at once.
TEST_F(TriggerWorldTest, ASensorThatCeasedHearsOfWhatItTouchedAndIsDestroyed) {
    SceneObject& sensor = Make("{name: sensor, BoxTrigger: {size: [4, 4], senses: true}, ContactLog: }");
    SceneObject& rock = Make("{name: rock, CircleTrigger: }");
    Make("{name: tree, position: [1, 0], CircleTrigger: }");
    EXPECT_THAT(HeardInAFrame(), ElementsAre("sensor enter rock", "sensor enter tree"));
    sensor.Require<Trigger>().SetSenses(false);
    Service<ContactJournal>().lines.clear();
    rock.DestroyNow();
    EXPECT_THAT(Service<ContactJournal>().lines, ElementsAre("sensor leave rock"));
    EXPECT_THAT(HeardInAFrame(), ElementsAre("sensor leave tree"));
}

// A side of puffs that listen for units, moving as the poison does, with a unit that comes from afar, walks through
// it and leaves, a bell that wakes a sleeping puff to hear everything in the middle of the frame's walk, a blade that
// hears everything, and a puff that is moved out of the side to where a unit stands. In a cluster each puff is left
// unplaced while nothing that listens for it, or that it listens for, is near its place, and all hear what they would
// hear without one.
TEST_F(TriggerWorldTest, PuffsInAClusterWaitUntilAUnitComesNearAndHearAllTheyWouldHearWithoutIt) {
    const auto play = [&](bool clustered) {
        SceneObject& side = Make(clustered ? "{name: side, Cluster: {margin: 2}}" : "{name: side}");
        for (int i = 0; i < 10; ++i)
            Make(Format("{{name: puff_{0}, position: [{1}, 0], BoxTrigger: {{size: [3, 2], senses: true, sensesTag: "
                        "unit}}, ContactLog: }}",
                        i, i * 2 - 9),
                 &side);
        SceneObject& bell =
            Make("{name: bell, position: [20, 20], CircleTrigger: {senses: true, sensesTag: unit}, Wakes: }");
        Make("{name: sleeper, position: [-8, 1], BoxTrigger: {size: [2, 2]}, ContactLog: }", &side);
        SceneObject& soldier = Make("{name: soldier, tag: unit, position: [0, 30], CircleTrigger: }");
        SceneObject& guard = Make("{name: guard, tag: unit, position: [50.5, 50], CircleTrigger: }");
        std::vector<std::string> heard;
        std::vector<int> waiting;
        const auto step = [&](Vector2 soldierAt) {
            side.SetPosition(side.Position() + Vector2{0.05f, 0});
            soldier.SetPosition(soldierAt);
            for (const std::string& line : HeardInAFrame()) heard.push_back(line);
            waiting.push_back(Service<TriggerWorld>().ShapesLeftWaiting());
        };
        for (const Vector2 at : {Vector2{0, 30}, {-8, 2.4f}, {-8, 0.5f}, {-3, 0}, {4, -1}, {30, 0}}) step(at);
        SceneObject& blade =
            Make("{name: blade, position: [4, 0], BoxTrigger: {size: [3, 3], senses: true}, ContactLog: }");
        step({30, 0});
        blade.DestroyNow();
        SceneObject& stray = side.Require("puff_3");
        stray.SetParent(nullptr);
        stray.SetPosition({50, 50});
        step({30, 0});
        step({0, 30});
        step({20, 20.5f});
        for (SceneObject* object : {&side, &soldier, &guard, &stray, &bell}) object->DestroyNow();
        return std::pair{heard, waiting};
    };
    const auto [plainHeard, plainWaiting] = play(false);
    const auto [heard, waiting] = play(true);
    EXPECT_EQ(heard, plainHeard);
    EXPECT_THAT(plainWaiting, testing::Each(0));
    // Those that touched something wait only once they have heard it leave; with the blade, or the sleeper awake,
    // hearing every tag, none waits.
    EXPECT_THAT(waiting, ElementsAre(11, 9, 9, 6, 7, 9, 0, 10, 10, 0));
    EXPECT_THAT(heard, testing::Contains("puff_1 enter soldier"));
    EXPECT_THAT(heard, testing::Contains("sleeper enter puff_0"));
    EXPECT_THAT(heard, testing::Contains("blade enter puff_6"));
    EXPECT_THAT(heard, testing::Contains("puff_3 enter guard"));
}

TEST_F(TriggerWorldTest, ASensorWithNothingOfItsTagNearTestsNoPairs) {
    for (int i = 0; i < 20; ++i)
        Make(Format("{{position: [{0}, {1}], BoxTrigger: {{size: [3, 2], senses: true, sensesTag: unit}}}}", i % 5 * 2,
                    i / 5 * 2));
    Make("{tag: unit, position: [40, 40], CircleTrigger: }");
    EXPECT_THAT(HeardInAFrame(), IsEmpty());
    EXPECT_EQ(PairsTested(), 0);
}

}  // namespace
}  // namespace Orvane
