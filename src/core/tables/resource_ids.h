#pragma once

#include "platform/base/enum_names.h"

// The rows of the resource tables that code asks for by name.
namespace Orvane {

// Rows of the UIForm table. The agreement panel is not opened by id, and the dungeon and shop pages do not exist yet:
// those three have no row.
ORVANE_ENUM(EnumUIForm, UISettingForm = 101, UIMainForm = 102, UIAgreementForm = 103, UIBattlePrepareForm = 104,
            UIBattlingForm = 105, UIMainBuyStaminaPopupForm = 106, UIBattleExitForm = 107, UISettlementForm = 108,
            UIHeroForm = 109, UITipsForm = 110, UIBattleMatchForm = 111, UIPlayerInfoForm = 112,
            UIModifyPlayerNicknameForm = 113, UIDungeonsForm = 114, UIShopForm = 115, UIItemsFlyForm = 116,
            UIGuideForm = 117, UIHeroDetailPopupForm = 124, UIUnlockUIBattleUpgradeRewardForm = 126, UIMaskForm = 128,
            UISwitchArmsSkillForm = 129, UIGuideTipsForm = 130, UINewHeroShowForm = 131);

// Rows of the Entity table. Monsters and projectiles are reached through the rows of other tables.
ORVANE_ENUM(EnumEntity, BaseHero = 100001, BaseUnit = 100002, FreeUnit = 100003, DeathHero = 100004,
            BaseMonster = 100005, NumberWords = 100007, GuideTipCircle = 100008, ballistic_hero_3 = 201003,
            ballistic_hero_4 = 201004, hero_1_skill_1 = 301001, hero_1_skill_3 = 301003, hero_2_skill_1 = 302001,
            hero_2_skill_3 = 302003, hero_3_skill_1 = 303001, hero_3_skill_3 = 303003, hero_4_skill_1 = 304001,
            hero_4_skill_3 = 304003, EffectSmoke = 400001, EffectDeathUnit = 400002, EffectSkill0403Hit = 400003,
            EffectArmySkill = 400004);

// Items are shown by their ids in the Item table; none has a name yet.
ORVANE_ENUM(EnumItem, None = 0);

}  // namespace Orvane
