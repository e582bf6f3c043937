#pragma once

#include <memory>
#include <vector>

namespace Orvane {

class BattleBaseData;

// The armies of one battle, the player's first. The matchmaking, the HUD and the battle share them.
using Participants = std::vector<std::shared_ptr<BattleBaseData>>;

}  // namespace Orvane
