#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "support/log_watch.h"
#include "support/test_files.h"

namespace Orvane::Test {

inline constexpr float kFrame = 1.f / 60;

// A running engine on the cooked content, with an empty scene, an empty data folder and a set clock. A logged error
// that the test does not take from `log` fails it.
class EngineTest : public testing::Test {
public:
    // Instantiates a template written in place; it may `use` the shipped ones.
    static SceneObject& Make(std::string_view yaml, SceneObject* parent = nullptr);

protected:
    static constexpr double kStartTime = 1'800'000'000;

    EngineTest() { Restart(); }

    // Ends the game and starts another on the same data folder.
    void Restart(std::uint64_t seed = 1);
    void RunFrames(int count, float step = kFrame);
    // Runs frames until the game quits and none after, as the host does; at most `count`.
    void RunUntilQuit(int count = 60);
    void RunFor(float seconds);

    LogWatch log;
    TempFolder dataFolder;
    std::optional<Engine> engine;
};

}  // namespace Orvane::Test
