#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/math.h"

namespace Orvane {

// How to start a game.
struct Options {
    std::string dataFolder;
    std::string assetsFolder;           // the folder that holds Assets/
    std::optional<Vector2> size;        // of the window, or of the screen when there is none
    std::optional<std::uint64_t> seed;  // without one, every game differs

    // Only the test tools take these.
    std::optional<double> now;
    std::optional<Rect> safeArea;
    std::string script;
};

enum class Program { Game, Drive };

// Fills in the options, and the default of a folder that is not given. Gives an exit status when the program should end
// at once, having printed its help or what is wrong.
std::optional<int> ReadCommandLine(Program program, int count, const char* const* arguments, Options& options);

// Beside the running program or one folder up, whatever the current folder.
std::string DefaultAssetsFolder();

}  // namespace Orvane
