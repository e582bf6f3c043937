#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "platform/engine/rect_transform.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

// The bits of a world place, so that a value off by the last bit does not pass.
std::array<std::uint32_t, 9> Bits(const Affine& toWorld, Vector3 rotation) {
    return {std::bit_cast<std::uint32_t>(toWorld.xAxis.x),  std::bit_cast<std::uint32_t>(toWorld.xAxis.y),
            std::bit_cast<std::uint32_t>(toWorld.yAxis.x),  std::bit_cast<std::uint32_t>(toWorld.yAxis.y),
            std::bit_cast<std::uint32_t>(toWorld.origin.x), std::bit_cast<std::uint32_t>(toWorld.origin.y),
            std::bit_cast<std::uint32_t>(rotation.x),       std::bit_cast<std::uint32_t>(rotation.y),
            std::bit_cast<std::uint32_t>(rotation.z)};
}

std::array<std::uint32_t, 9> Bits(const SceneObject& object) { return Bits(object.LocalToWorld(), object.Rotation()); }

// Each parent's map applied in turn, from the object up: the order in which the world has always been composed.
Affine ComposedFromBelow(const SceneObject& object) {
    Affine toWorld = object.LocalToParent();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        toWorld = above->LocalToParent() * toWorld;
    return toWorld;
}

// Worlds on a plane and in a rectangle, with a leaf at the bottom of each; `aside` is somewhere else to go.
constexpr std::string_view kTrees = R"(
    {children: [
      {name: top, position: [3, 1], rotation: 20, children: [
        {name: middle, position: [2, 0], scale: [1.5, 0.5], children: [{name: leaf, position: [1, 1]}]}]},
      {name: panel, size: [200, 100], children: [
        {name: box, anchor: [0, 0, 1, 1], children: [{name: tip, anchor: top-right, size: [10, 10]}]}]},
      {name: aside, position: [-7, 4], rotation: [0, 180, 0]}]})";

struct Move {
    const char* what;
    const char* below;  // the object whose world must follow, where it is before the move
    std::function<void(SceneObject& trees)> apply;
    // What brings a tree that was never read to the same place, when it is not the same steps.
    std::function<void(SceneObject& trees)> twin = nullptr;
};

const Move kMoves[] = {
    {"moving the top", "top/middle/leaf",
     [](SceneObject& trees) {
         trees.Find("top")->SetLocalPosition({5, -2});
     }},
    {"placing the top in the world", "top/middle/leaf",
     [](SceneObject& trees) {
         trees.Find("top")->SetPosition({-1, 8});
     }},
    {"turning the top", "top/middle/leaf", [](SceneObject& trees) { trees.Find("top")->SetLocalAngle(65); }},
    {"mirroring the top", "top/middle/leaf",
     [](SceneObject& trees) {
         trees.Find("top")->SetRotation({0, 180, 20});
     }},
    {"scaling the middle", "top/middle/leaf", [](SceneObject& trees) { trees.Find("top/middle")->SetLocalScale(3); }},
    {"moving the whole", "top/middle/leaf",
     [](SceneObject& trees) {
         trees.SetLocalPosition({0.5f, 0.25f});
     }},
    {"putting the middle aside", "top/middle/leaf",
     [](SceneObject& trees) { trees.Find("top/middle")->SetParent(trees.Find("aside")); }},
    {"moving the panel", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel")->Rectangle()->SetAnchoredPosition({40, 30});
     }},
    {"resizing the panel", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel")->Rectangle()->SetSize({300, 50});
     }},
    {"moving the panel's pivot", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel")->Rectangle()->SetPivot({0, 1});
     }},
    {"anchoring the box anew", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel/box")->Rectangle()->SetAnchors({0.5f, 0}, {1, 0.5f});
     }},
    {"giving the box a margin", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel/box")->Rectangle()->SetOffsets({5, 5}, {-20, -10});
     }},
    {"putting the box aside", "panel/box/tip",
     [](SceneObject& trees) { trees.Find("panel/box")->SetParent(trees.Find("aside")); }},
    {"giving what the box is in a rectangle", "panel/box/tip",
     [](SceneObject& trees) {
         trees.Find("panel/box")->SetParent(trees.Find("aside"));
         trees.Find("aside/box/tip")->LocalToWorld();
         trees.Find("aside")->EnsureRectangle().SetSizeDelta({60, 60});
     },
     [](SceneObject& trees) {
         trees.Find("panel/box")->SetParent(trees.Find("aside"));
         trees.Find("aside")->EnsureRectangle().SetSizeDelta({60, 60});
     }},
};

using ScenePlaceTest = Test::EngineTest;

// The worlds are read before each move, so that they are kept; a twin that was never read says what they must become.
TEST_F(ScenePlaceTest, AMoveAboveReachesTheWorldOfWhatIsBelow) {
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.what);
        SceneObject& trees = Make(kTrees);
        for (const char* path : {"top/middle/leaf", "panel/box/tip", "aside"}) trees.Find(path)->LocalToWorld();
        const SceneObject& below = *trees.Find(move.below);
        const auto was = Bits(below);
        move.apply(trees);

        SceneObject& twin = Make(kTrees);
        const SceneObject& twinBelow = *twin.Find(move.below);
        (move.twin ? move.twin : move.apply)(twin);
        EXPECT_EQ(Bits(below), Bits(twinBelow));
        EXPECT_NE(Bits(below), was);
        trees.DestroyNow();
        twin.DestroyNow();
    }
}

// Its local position is measured from the anchor from then on.
TEST_F(ScenePlaceTest, AnObjectThatGainsARectangleStandsOnItsAnchorAtOnce) {
    SceneObject& panel = Make("{size: [200, 100], pivot: bottom-left}");
    SceneObject& loose = SceneObject::Create("loose", &panel);
    loose.SetLocalPosition({5, 5});
    EXPECT_EQ(loose.Position(), Vector2(5, 5));
    loose.EnsureRectangle();
    EXPECT_EQ(loose.Position(), Vector2(105, 55));
}

// A world kept for every object of a deep chain, parents asked first, must still be each one's own product composed
// from below, to the bit; the chain is one where composing from the top would differ.
TEST_F(ScenePlaceTest, AKeptWorldIsTheProductComposedFromBelowToTheBit) {
    SceneObject* object = &Make("{position: [0.3, -0.7], rotation: 11.3, scale: [1.07, 0.93]}");
    std::vector<const SceneObject*> chain{object};
    for (int depth = 1; depth < 16; ++depth) {
        object = &SceneObject::Create("link", object);
        object->SetLocalPosition({0.37f * depth, -1.9f + 0.11f * depth});
        object->SetLocalRotation({depth % 5 == 0 ? 180.f : 0, depth % 7 == 0 ? 180.f : 0, 17.9f * depth});
        object->SetLocalScale({1 + 0.013f * depth, 1 - 0.021f * depth});
        chain.push_back(object);
    }

    int differentFromTheTop = 0;
    for (const SceneObject* link : chain) {
        const Affine composed = ComposedFromBelow(*link);
        EXPECT_EQ(Bits(link->LocalToWorld(), {}), Bits(composed, {}));
        EXPECT_EQ(Bits(Affine{{}, {}, link->Position()}, {}), Bits(Affine{{}, {}, composed.origin}, {}));
        if (const SceneObject* parent = link->Parent())
            differentFromTheTop += Bits(parent->LocalToWorld() * link->LocalToParent(), {}) != Bits(composed, {});
    }
    EXPECT_GT(differentFromTheTop, 0);

    // Turned again in the middle: what is below follows, and is still composed from below.
    const_cast<SceneObject*>(chain[6])->SetLocalAngle(-33.3f);
    for (const SceneObject* link : chain) EXPECT_EQ(Bits(link->LocalToWorld(), {}), Bits(ComposedFromBelow(*link), {}));
}

}  // namespace
}  // namespace Orvane
