/*
 * Runs the game in a window, from the command line to the exit status. Failures before and during
 * play end up in one place: they are logged as fatal and the status is EXIT_FAILURE.
 */
#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "app/options.h"
#include "platform/base/log.h"
#include "platform/engine/audio/audio.h"
#include "platform/host/audio_devices.h"
#include "platform/host/window.h"

namespace Orvane {
namespace {

// Plays one game to its end, and gives the reason if that was a failure.
std::optional<std::string> Play(Options options, Window& window) {
    try {
        // The size that the window reports replaces the one from the command line, so Game sets
        // the screen to what there really is.
        options.size = window.ScreenSize();
        Game game(options, window);
        Service<Audio>().SetDevice(OpenSpeakers());
        game.Start();
        window.Run(game.GetEngine());
        // The result is made before the game is destroyed, so the reason outlives the engine that
        // gave it.
        return game.GetEngine().Failure();
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

}  // namespace
}  // namespace Orvane

int main(int count, char** arguments) {
    using namespace Orvane;
    Options options;
    // The optional is tested, not the number in it, so a status of 0, as after the help, ends the
    // program here too.
    if (const std::optional<int> status = ReadCommandLine(Program::Game, count, arguments, options)) return *status;
    try {
        Game::CheckAssets(options.assetsFolder);
        Window window("Orvane", options.size);
        const std::optional<std::string> failure = Play(options, window);
        if (!failure) return EXIT_SUCCESS;
        Log::Fatal(*failure);
        // The window outlives the game, which ended with Play, and so can still show the reason.
        window.ShowFailure(*failure);
    } catch (const Window::NoDisplay& exception) {
        Log::Fatal("{0}; orvane-drive plays the game without one, from a script (docs/drive.md)", exception.what());
    } catch (const std::exception& exception) {
        Log::Fatal(exception.what());
    }
    return EXIT_FAILURE;
}
