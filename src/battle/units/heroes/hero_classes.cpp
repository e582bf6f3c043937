/*
 * Maps a hero's table row to the class that runs it, by comparing the logic name stored for that
 * row.
 */
#include "battle/units/heroes/hero_classes.h"

#include "battle/units/heroes/entity_hero_1.h"
#include "battle/units/heroes/entity_hero_2.h"
#include "battle/units/heroes/entity_hero_3.h"
#include "battle/units/heroes/entity_hero_4.h"
#include "data/managers/data_hero.h"

namespace Orvane {

LogicType HeroLogicOf(int heroDataId) {
    const std::string_view name = DataHero::HeroId2EntityLogic(heroDataId);
    if (name == "EntityHero1") return LogicType::Of<EntityHero1>();
    if (name == "EntityHero2") return LogicType::Of<EntityHero2>();
    if (name == "EntityHero3") return LogicType::Of<EntityHero3>();
    if (name == "EntityHero4") return LogicType::Of<EntityHero4>();
    // An unlisted name still yields a working hero, which stands and fights but has no skill
    // effects.
    return LogicType::Of<EntityHeroBase>();
}

}  // namespace Orvane
