#include "battle/units/heroes/hero_classes.h"

#include "battle/units/heroes/entity_hero_base.h"

namespace Orvane {

LogicType HeroLogicOf(int /*heroDataId*/) { return LogicType::Of<EntityHeroBase>(); }

}  // namespace Orvane
