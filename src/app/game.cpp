/*
 * Starts one game on behalf of a host: the constructor builds the engine from the options and then
 * sets the screen, and Start puts the first scene into it. CheckAssets needs no game, so a caller
 * can run it before it builds one.
 */
#include "app/game.h"

#include <random>
#include <stdexcept>

#include "app/options.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"

namespace Orvane {
namespace {

constexpr std::string_view kStartScene = "Assets/GameMain/Scenes/Start/Start.scene";

}  // namespace

// The seed is chosen by whether one was given, not by its value, so a seed of 0 is used as it is;
// random_device is asked only when there is none.
Game::Game(const Options& options, Host& host)
    : engine_({options.assetsFolder, options.dataFolder, options.seed ? *options.seed : std::random_device()(),
               options.now, &host}) {
    // Without a size in the options, the screen keeps the one it already has.
    Screen::Set(options.size.value_or(Screen::Size()), options.safeArea);
}

// Only the start scene is looked for, as a sign of the whole: for the folder "/opt/orvane" that is
// "/opt/orvane/Assets/GameMain/Scenes/Start/Start.scene".
void Game::CheckAssets(const std::string& folder) {
    if (!FileExists(Format("{0}/{1}", folder, kStartScene)))
        throw std::runtime_error(Format("The game's assets are not in '{0}': {1} is missing", folder, kStartScene));
}

void Game::Start() { Assets::Load<Template>(kStartScene).Instantiate(); }

}  // namespace Orvane
