/*
 * Writes templates as YAML into a temporary folder, cooks them and checks either the object built
 * from the result or the error that stops the cook. Write must come before CookAll, and loading
 * comes last, because the engine reads the same folder that the cook writes to.
 */
#include <gmock/gmock.h>

#include "cook/kitchen.h"
#include "cook/steps.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/trigger.h"
#include "support/test_files.h"

namespace Orvane {
namespace {

class TemplateCookTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view yaml) {
        Cook::WriteFile(folder / ("content/templates/" + name + ".yaml"), yaml);
    }
    void CookAll() { Cook::CookTemplates(Cook::Kitchen(folder / "content", folder.Path())); }

    Orvane::Test::TempFolder folder;
    Engine engine{{folder.Path(), folder.Path()}};
};

TEST_F(TemplateCookTest, IncludesTakeParametersOverridesAndChildren) {
    // The outer frame gets radius 3 and keeps it when Form overrides only the offset. Its title
    // makes the name mainBody, and as that child is the slot, inner goes inside it. inner is given
    // no parameters and falls back to the defaults, so it has a shadow although the outer frame
    // has none.
    Write("Kit/frame", R"(
        params: {title: none, radius: 1, shadow: true}
        CircleTrigger: {radius: $radius, offset: [1, 1]}
        children:
          - {name: shadow, if: $shadow}
          - {name: "${title}Body", slot: true})");
    Write("Form", R"(
        use: Kit/frame
        with: {title: main, radius: 3, shadow: false}
        CircleTrigger: {offset: [2, 2]}
        children: [{use: Kit/frame, name: inner}])");
    CookAll();

    const SceneObject& form = Assets::Load<Template>("Assets/GameMain/Form.prefab").Instantiate();
    EXPECT_EQ(form.Name(), "Form");
    EXPECT_EQ(form.Get<CircleTrigger>()->radius, 3);
    EXPECT_EQ(form.Get<CircleTrigger>()->offset, Vector2(2, 2));
    EXPECT_EQ(form.Find("shadow"), nullptr);
    EXPECT_NE(form.Find("mainBody/inner/shadow"), nullptr);
}

TEST_F(TemplateCookTest, BrokenContentStopsTheCookWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wheel:", "Wheel: there is no such component"},
        {"CircleTrigger: {radios: 1}", "radios: CircleTrigger has no such field"},
        {"CircleTrigger: {radius: wide}", "radius: expected a number, not 'wide'"},
        {"postion: [1, 2]", "postion: an object has no such key"},
        {"use: Kit/nothing", "use: there is no template 'Kit/nothing'"},
        {"use: Broken", "use: the templates include one another without end"},
        {"tag: $missing", "tag: there is no parameter 'missing'"},
        {"Animator: {states: [{name: a, length: 1, keys: {ghost: }}]}", "the template has no object 'ghost'"},
        {"name: twice", "name: the key is given twice"},
        {"tag: ]", ""},
    };
    for (const auto& [line, reason] : cases) {
        Write("Broken", std::string("name: Broken\n") + line);
        EXPECT_THAT([&] { CookAll(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(
                                            std::string("content/templates/Broken.yaml:2: ") + reason)));
    }
}

}  // namespace
}  // namespace Orvane
