#pragma once

#include "platform/base/enum_names.h"

// The enumerations that the content tables name. Saved records hold their numbers, so a number never changes.
namespace Orvane {

ORVANE_ENUM(HeroType, Melee = 0, Cavalry = 1, Archer = 2, Mage = 3);

ORVANE_ENUM(HeroQuality, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Myth = 5);

// What a skill waits for: nothing, seconds, rage, hits taken, attacks made.
ORVANE_ENUM(SkillCoolDownType, none = 0, time = 1, rage = 2, Hit = 3, Attack = 4);

ORVANE_ENUM(SkillEffectType, Charge = 1, ChargeStun = 2, Taunt = 3, EnterCharge = 4, Damage = 5,
            DamageAndDisplacement = 6, DamageChange = 7, DamageAndStun = 8, HpLimit = 9, DamageAndImmobilize = 10,
            Atk = 11, Ricochet = 12);

}  // namespace Orvane
