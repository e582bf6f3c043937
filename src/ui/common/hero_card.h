#pragma once

#include <string>

#include "data/player/data_player.h"

// What a hero's cards and the detail popup show alike: its picture, its level, and how near the next one is.
namespace Orvane {

class UIBehavior;

// "heroIcon", and the icon of the hero's class on "armsIcon".
void ShowCardPicture(const UIBehavior& widgets, const HeroData& hero);

std::string LevelText(int heroId);

// Shows the cards held against those needed on "heroCollectSlider" and "heroCollectText", and gives the level's cost.
// Not for a hero at the top level.
UpgradeCost ShowCardProgress(const UIBehavior& widgets, const HeroData& hero);

// All that a card says about upgrading: the progress, the look of the bar's "Fill" and "sliderIcon", and which of
// "heroUpgradeBtn" and "heroDetailInfoBtn" is shown.
HeroUpgradeType ShowUpgradeState(const UIBehavior& widgets, const HeroData& hero);

}  // namespace Orvane
