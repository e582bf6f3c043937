#pragma once

#include "platform/base/enum_names.h"

// The enumerations that events, form parameters and the player's record share. Tables and saved games hold their
// numbers, so a number never changes.
namespace Orvane {

ORVANE_ENUM(BattleState, Stop = 1, Matching = 2, Battling = 3, Settlement = 4);

ORVANE_ENUM(BattleType, Public = 1, DivisionMission = 2, Guide = 3, Other = 4);

ORVANE_ENUM(GuideStep, GuideBattle = 1, GuideUnlockHero = 2, GuideSwapHero = 3, GuideUpgradeHero = 4,
            GuideStartBattle = 5);

// Rows of the RewardItem table.
ORVANE_ENUM(EnumRewardItem, None = 0, Coin = 1, Diamond = 2, Stamina = 3, AdTicket = 4, SpecificHero = 5,
            RandomGreenHero = 6, RandomBlueHero = 7, RandomPurpleHero = 8, RandomOrangeHero = 9, RandomRedHero = 10,
            CommonKey = 11, Premiumkey = 12, SupremeKey = 13, ShopGold = 14);

// The main menu's tabs.
ORVANE_ENUM(MainFormToggleType, Dungeon = 1, Upgrade = 2, Battle = 3, Hero = 4, Shop = 5);

// Whose red point is meant.
ORVANE_ENUM(FunctionTipEnum, AllForm = 0, DungeonForm = 1, EquipForm = 2, BattlePrepareForm = 3, HeroForm = 4,
            ShopForm = 5);

}  // namespace Orvane
