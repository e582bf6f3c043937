#pragma once

#include "platform/framework/actor.h"

namespace Orvane {

// The logic of the hero with that row of the hero table.
LogicType HeroLogicOf(int heroDataId);

}  // namespace Orvane
