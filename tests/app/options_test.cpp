/*
 * Checks how command lines turn into Options: one with every value set, and several that must be
 * refused. The helper puts the program's name and a data folder before the arguments of each case.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/files.h"

namespace Orvane::Test {
namespace {

// An empty result means that the program goes on; a number is the code it ends with.
std::optional<int> Read(Program program, std::vector<const char*> arguments, Options& options) {
    arguments.insert(arguments.begin(), {"program", "--data-dir", "data"});
    return ReadCommandLine(program, static_cast<int>(arguments.size()), arguments.data(), options);
}

TEST(Options, AreReadAndTheAssetsFoundFromTheProgram) {
    Options options;
    ASSERT_FALSE(Read(Program::Drive,
                      {"--size", "600x1200", "--seed", "18446744073709551615", "--now", "1800000000", "--safe-area",
                       "0,30,600,1100", "steps.drive"},
                      options));
    EXPECT_EQ(options.dataFolder, "data");
    EXPECT_EQ(options.size, Vector2(600, 1200));
    // The largest 64-bit seed, which a signed or narrower parser would not hold.
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.now, 1'800'000'000);
    EXPECT_EQ(options.safeArea, (Rect{0, 30, 600, 1100}));
    EXPECT_EQ(options.script, "steps.drive");
    EXPECT_TRUE(FileExists(options.assetsFolder + "/Assets/GameMain/Scenes/Start/Start.scene"));
}

TEST(Options, ThatMakeNoSenseEndTheProgram) {
    // The last case is a bare script name: the driving program takes one, as the test above shows,
    // but the game does not. `--seed=-1` also covers a value joined to its option by an equals
    // sign.
    const std::vector<const char*> cases[] = {{"--size", "600"}, {"--size", "0x100"}, {"--size", "9x99999"},
                                              {"--size", "axb"}, {"--seed=-1"},       {"--now", "5"},
                                              {"unasked.script"}};
    for (const std::vector<const char*>& arguments : cases) {
        Options options;
        EXPECT_EQ(Read(Program::Game, arguments, options), 2) << arguments.back();
    }
}

}  // namespace
}  // namespace Orvane::Test
