// orvane-drive: plays the game by a script, with no window. See docs/drive.md.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "platform/base/log.h"

using namespace Orvane;

namespace {

// Each line runs as soon as it has been read, so that a person or a program can play along.
void Play(const Options& options, std::istream& script) {
    Drive::Driver driver(options);
    int number = 1;
    try {
        for (std::string line; std::getline(script, line); ++number)
            Drive::RunStep(driver, line, [](std::string_view text) { std::cout << text << std::flush; });
        if (script.bad()) throw Drive::StepFailure("the script cannot be read");
    } catch (const Drive::StepFailure& failure) {
        Log::Error("{0}:{1}: {2}", options.script.empty() ? "script" : options.script, number, failure.what());
    }
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    if (const std::optional<int> status = ReadCommandLine(Program::Drive, count, arguments, options)) return *status;
    try {
        Game::CheckAssets(options.assetsFolder);
        std::ifstream file(options.script);
        if (!options.script.empty() && !file) throw std::runtime_error("Cannot read the script " + options.script);
        Play(options, file.is_open() ? file : std::cin);
    } catch (const std::exception& exception) {
        Log::Fatal(exception.what());
    }
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
