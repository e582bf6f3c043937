#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace Orvane {

struct Options;

// One game, from its start to its ordinary end when this is destroyed. Whoever hosts it runs its engine's frames.
class Game {
public:
    // The scene is empty until Start. The host must outlive the game.
    Game(const Options& options, Host& host);

    // Throws, with a line for the player, unless the folder holds the game's assets.
    static void CheckAssets(const std::string& folder);

    // Loads the start scene, from which all else follows.
    void Start();
    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace Orvane
