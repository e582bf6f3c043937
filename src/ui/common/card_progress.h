#pragma once

#include "data/player/data_player.h"

// How near a hero is to its next level, as the cards and the detail popup show it.
namespace Orvane {

class UIBehavior;

// Shows the cards held against those needed on "heroCollectSlider" and "heroCollectText", and gives the level's cost.
// Not for a hero at the top level.
UpgradeCost ShowCardProgress(const UIBehavior& widgets, const HeroData& hero);

// All that a card says about upgrading: the progress, the look of the bar's "Fill" and "sliderIcon", and which of
// "heroUpgradeBtn" and "heroDetailInfoBtn" is shown.
HeroUpgradeType ShowUpgradeState(const UIBehavior& widgets, const HeroData& hero);

}  // namespace Orvane
