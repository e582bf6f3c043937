/*
 * Steps an engine frame by frame under the test's control, and builds scene objects from YAML
 * text.
 */
#include "support/engine_test.h"

#include "cook/kitchen.h"
#include "cook/template_includes.h"
#include "platform/engine/template.h"

namespace Orvane::Test {

void EngineTest::Restart(std::uint64_t seed) {
    // The optional destroys the old engine before it constructs the new one, so the two never
    // overlap.
    engine.emplace(EngineOptions{BuildFolder(), dataFolder.Path(), seed, kStartTime});
}

void EngineTest::RunFrames(int count, float step) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(step);
}

void EngineTest::RunUntilQuit(int count) {
    for (int frame = 0; frame < count && !engine->IsQuitting(); ++frame) engine->RunFrame(kFrame);
}

// Rounded, because a float quotient can fall just short of a whole number: half a second is 30
// frames.
void EngineTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

SceneObject& EngineTest::Make(std::string_view yaml, SceneObject* parent) {
    const Cook::Kitchen shipped(TestsFolder() + "/../content", BuildFolder());
    // A `use` of "X" reads templates/X.yaml from the source content.
    const auto source = [&](const DataNode& use) { return shipped.ReadYaml("templates/" + use.Text() + ".yaml"); };
    return Template(Cook::ExpandTemplate(Cook::ParseYaml(yaml, "test"), source)).Instantiate(parent);
}

}  // namespace Orvane::Test
