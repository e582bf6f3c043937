#pragma once

#include "platform/base/math.h"

namespace Orvane {
class LevelControl;
}

namespace Orvane::Drive {

struct Plan {
    Vector2 direction;   // none: stand and fight
    bool hurry = false;  // worth the army skill
};

// What a sensible player would do now: keep out of the poison and away from the stronger, fight the weaker, and
// otherwise recruit.
Plan Decide(const LevelControl& level);

// Where one who does as the tutorial says would steer: to its circle, or else at the nearest foe or loose soldiers.
// Nowhere while there is a fight to stand in.
Vector2 WayOfThePupil(const LevelControl& level);

}  // namespace Orvane::Drive
