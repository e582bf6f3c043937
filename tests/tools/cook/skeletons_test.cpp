/*
 * Checks how a skeleton written in YAML is laid over the rig it uses, how mistakes in it are
 * reported, and whether the shipped characters have the animations, slots and skins that the game
 * asks for. The first two tests go through Build, which expands text held in memory and takes its
 * rigs from a small function instead of from files. The last two look up finished skeletons by
 * name.
 */
#include "cook/skeletons.h"

#include <gmock/gmock.h>

#include "cook/kitchen.h"
#include "platform/base/format.h"
#include "platform/engine/render/sprite.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

class SkeletonCookTest : public EngineTest {
protected:
    static std::unique_ptr<SkeletonData> Build(std::string_view yaml) {
        // Stands in for reading a rig by name. "_rig" has slots arm and leg; any other name yields
        // a text that uses _loop, so _loop includes itself without end. The name given to
        // ParseYaml is the one that appears in messages.
        const auto rig = [](const DataNode& name) {
            return Cook::ParseYaml(name.text == "_rig" ? R"(
                slots: {arm: {angle: 10, pivot: [1, 2]}, leg: {}}
                animations: {idle: {length: 1}, move: {length: 1, leg: {x: 1}}})"
                                                       : "use: _loop",
                                   name.text + ".yaml");
        };
        return SkeletonData::From(Cook::ExpandSkeleton(Cook::ParseYaml(yaml, "test.yaml"), rig));
    }

    // True only if the animation exists and has exactly one event, named attack; a second event of
    // any kind makes it false.
    static bool Strikes(const SkeletonData& data, std::string_view name) {
        const SkeletonAnimation* animation = data.FindAnimation(name);
        return animation && animation->events.size() == 1 && animation->events[0].name == "attack";
    }
};

TEST_F(SkeletonCookTest, LaysASkeletonOverItsRig) {
    // Maps merge key by key: arm takes the new angle but keeps the rig's pivot. The new slot hat
    // follows arm and leg at index 2, and removing idle leaves move as the only animation.
    const auto data = Build("{use: _rig, slots: {arm: {angle: 20}, hat: {}}, animations: {idle: remove}}");
    EXPECT_EQ(data->slots[0].angle, 20);
    EXPECT_EQ(data->slots[0].pivot, Vector2(1, 2));
    EXPECT_EQ(data->FindSlot("hat"), 2);
    ASSERT_EQ(data->animations.size(), 1u);
    EXPECT_EQ(data->animations[0].name, "move");
}

TEST_F(SkeletonCookTest, NamesTheFileLineAndReasonOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"slots: {arm: {parent: tail}}", "test.yaml:2: parent: there is no slot 'tail'"},
        {"slots: {arm: {parent: leg}, leg: {parent: arm}}", "its own ancestor"},
        {"slots: {arm: {sprite: BuiltIn/nothing}}", "test.yaml:2: sprite:"},
        {"slots: {leg: remove}", "_rig.yaml:3: leg: there is no slot 'leg'"},
        {"animations: {idle: {arm: {spin: 1}}}", "test.yaml:2: spin:"},
        {"animations: {idle: {arm: {x: [[0.5, 1], [0.2, 0]]}}}", "times must rise"},
        {"animations: {idle: {events: [[2, late]]}}", "times must rise"},
        {"animations: {idle: {length: 0}}", "length must be"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Build(Format("use: _rig\n{0}", mistake.first)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    // A rig that includes itself must end in an error and not in endless recursion.
    EXPECT_THROW(Build("use: _loop"), ContentError);
}

TEST_F(SkeletonCookTest, TheCharactersHaveAllThatABattleAsksOfThem) {
    const std::pair<const char*, int> kinds[] = {{"hero", 5}, {"troop", 5}, {"monster", 4}, {"boss", 2}};
    for (const auto& [kind, count] : kinds) {
        for (int number = 1; number <= count; ++number) {
            const SkeletonData& data = SkeletonData::Named(Format("{0}_{1}", kind, number));
            EXPECT_TRUE(data.FindAnimation("idle") && data.FindAnimation("move") && Strikes(data, "attack"))
                << data.name;
        }
    }
    const std::pair<const char*, const char*> skills[] = {{"hero_2", "skill_01"}, {"hero_2", "skill_02"},
                                                          {"hero_3", "skill_01"}, {"hero_3", "skill_02"},
                                                          {"hero_4", "skill_01"}, {"hero_4", "skill_03"}};
    for (const auto& [hero, skill] : skills) EXPECT_TRUE(Strikes(SkeletonData::Named(hero), skill)) << hero << skill;
}

TEST_F(SkeletonCookTest, EverySoldierWearsEachArmysColourAndSharesTheRest) {
    for (int number = 1; number <= 5; ++number) {
        for (const char* kind : {"hero", "troop"}) {
            const SkeletonData& data = SkeletonData::Named(Format("{0}_{1}", kind, number));
            EXPECT_NE(data.FindSlot("bullet"), SkeletonSlot::kNone);
            // Tells where an army's picture for a slot lies in the atlas, by page and uv. Skins
            // are named with three digits, so army 2 wears "002", and the slot's attachment is the
            // index into that skin's sprites.
            const auto place = [&data](int army, const char* slot) {
                const Sprite& sprite =
                    *data.FindSkin(Format("{0:03}", army))->sprites[data.slots[data.FindSlot(slot)].attachment];
                return std::pair(sprite.region.page, sprite.region.uv);
            };
            const char* coloured = data.FindSlot("trunk") == SkeletonSlot::kNone ? "body" : "trunk";
            for (int army = 2; army <= 12; ++army) {
                // The coloured part is compared with that of the army before, 2 with 1 up to 12
                // with 11, whereas the shadow must be the very picture that army 1 has.
                EXPECT_NE(place(army, coloured), place(army - 1, coloured)) << data.name;
                EXPECT_EQ(place(army, "shadow"), place(1, "shadow")) << data.name;
            }
            EXPECT_TRUE(data.FindSkin("013"));
        }
    }
}

}  // namespace
}  // namespace Orvane::Test
