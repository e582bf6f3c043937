// Upgrades, combat power, battle slots and red points.
#include <algorithm>

#include "core/assets/asset_caches.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"

namespace Orvane {
namespace {

const HeroData& RowOf(int heroId) { return GetData<DataHero>().GetAllHeroData().At(heroId); }

}  // namespace

UpgradeCost DataPlayer::GetUpgradeHeroItemNum(const HeroLvData& heroLvData, HeroQuality quality) {
    switch (quality) {
        case HeroQuality::Uncommon: return {heroLvData.UncommonCard, heroLvData.UncommonGold};
        case HeroQuality::Rare: return {heroLvData.RareCard, heroLvData.RareGold};
        case HeroQuality::Epic: return {heroLvData.EpicCard, heroLvData.EpicGold};
        case HeroQuality::Legendary: return {heroLvData.LegendaryCard, heroLvData.LegendaryGold};
        case HeroQuality::Myth: return {heroLvData.MythCard, heroLvData.MythGold};
    }
    // Reached when the quality matches no case above. The pair of -1 then fails the price check in
    // IsCanUpgradeHero, so no upgrade is offered.
    Log::Error("MyError: 错误的皮肤品质!!!{0}!", static_cast<int>(quality));
    return {-1, -1};
}

HeroUpgradeType DataPlayer::IsCanUpgradeHero(int heroId) const {
    const CurrentHeroInfo& hero = userData.currentHeroInfoDic.At(heroId);
    const auto& levels = GetData<DataHero>().GetAllHeroLvData();
    // Levels are looked up from 1, so the table's size is the top level. This must come before the
    // lookup of level + 1: with 30 levels, a hero at 30 would ask for row 31.
    if (hero.level >= levels.Size()) return HeroUpgradeType::LevelMax;

    // The price stands in the row of the level to be reached, so a locked hero at level 0 pays
    // what row 1 asks.
    const UpgradeCost cost = GetUpgradeHeroItemNum(levels.At(hero.level + 1), RowOf(heroId).Quality);
    if (cost.cards <= 0 || cost.coins < 0) {
        Log::Error("MyError: 升级英雄所需物品数量<=0, chipNum:{0}, coinNum:{1}", cost.cards, cost.coins);
        return HeroUpgradeType::LackChipAndCoin;
    }
    const bool lacksCoins = userData.rewardItemDataDic.ValueOr(EnumRewardItem::Coin) < cost.coins;
    // For a price of 10 cards and 500 coins, 9 and 499 give LackChipAndCoin, 9 and 500 LackChip,
    // 10 and 499 LackCoin, 10 and 500 CanUpgrade.
    if (hero.num < cost.cards) return lacksCoins ? HeroUpgradeType::LackChipAndCoin : HeroUpgradeType::LackChip;
    return lacksCoins ? HeroUpgradeType::LackCoin : HeroUpgradeType::CanUpgrade;
}

void DataPlayer::UpgradeHeroLevel(const HeroData& heroData) {
    CurrentHeroInfo& hero = userData.currentHeroInfoDic.At(heroData.Id);
    // A locked hero already has the attributes of level 1, so going from 0 to 1 adds none. With a
    // base of 100 and a growth of 10, health is 100 at level 1 and 120 at level 3, as in the
    // CurrentHeroInfo constructor.
    if (hero.level != 0) {
        hero.Hp += heroData.HpLv;
        hero.Atk += heroData.AtkLv;
        hero.Def += heroData.DefLv;
    }
    // Raised before the loop, because the skill levels are read for the level just reached.
    ++hero.level;
    for (auto& [skillId, skill] : hero.skillInfoDic) {
        const int level = GetData<DataSkill>().GetAllSkillData().At(skillId).LevelAt(hero.level);
        // A skill never drops here, and only a rise sets its tip.
        if (level <= skill.level) continue;
        skill.level = level;
        userData.heroSkillTipDic[skillId] = true;
    }
}

ShowHeroAttributeData DataPlayer::GetShowHeroAttributeInfo(int heroId, HeroAttribute attribute) const {
    const CurrentHeroInfo& hero = userData.currentHeroInfoDic.At(heroId);
    const HeroData& row = RowOf(heroId);
    const auto shown = [&](std::string_view icon, float value, float gain) {
        // The row holds one gain for all levels, so only this test shows that there is no next
        // one.
        const bool isAtTop = IsCanUpgradeHero(heroId) == HeroUpgradeType::LevelMax;
        return ShowHeroAttributeData{SpriteLoadManage::Sprite("0_Common", icon), value, isAtTop ? -1 : gain};
    };
    switch (attribute) {
        case HeroAttribute::Hp: return shown("ui_common_hp", hero.Hp, row.HpLv);
        case HeroAttribute::Atk: return shown("ui_common_atk", hero.Atk, row.AtkLv);
        case HeroAttribute::Def: return shown("ui_common_def", hero.Def, row.DefLv);
    }
    Log::Error("MyError : 错误枚举值");
    return {};
}

float DataPlayer::CountAllCombatPower() const {
    float power = 0;
    for (const CurrentHeroSlotInfo& slot : userData.currentHeroSlotInfos)
        if (slot.heroSlotState == HeroSlotState::Equipped) power += CountHeroCombatPower(slot.heroId);
    return power;
}

float DataPlayer::CountHeroCombatPower(int heroId) const {
    const CurrentHeroInfo& hero = userData.currentHeroInfoDic.At(heroId);
    const std::vector<float>& weights = heroCombatPowerDic.At(RowOf(heroId).Type);
    // With weights of 0.5, 2 and 1, a hero with 100 health, 10 attack and 5 defence counts 50 + 20
    // + 5 = 75.
    return weights.at(0) * hero.Hp + weights.at(1) * hero.Atk + weights.at(2) * hero.Def;
}

int DataPlayer::GetHeroSlotIndexByHeroId(int heroId) const {
    const std::vector<CurrentHeroSlotInfo>& slots = userData.currentHeroSlotInfos;
    for (int index = 0; index < std::ssize(slots); ++index)
        if (slots[index].heroSlotState == HeroSlotState::Equipped && slots[index].heroId == heroId) return index;
    LogUnknownHero(heroId);
    return -1;
}

int DataPlayer::GetHeroSlotNum() const {
    return static_cast<int>(userData.currentHeroSlotInfos.size()) - CountSlots(HeroSlotState::Lock);
}

TipType DataPlayer::CheckTips(FunctionTipEnum function) const {
    if (function != FunctionTipEnum::HeroForm && function != FunctionTipEnum::BattlePrepareForm) return TipType::None;
    // A free slot is enough for the point, whether or not a hero is left to fill it.
    if (CountSlots(HeroSlotState::Free) > 0) return TipType::RedPoint;
    for (const auto& [id, hero] : userData.currentHeroInfoDic) {
        // Locked heroes count for HeroForm only, so an affordable unlock does not light the point
        // for BattlePrepareForm.
        const bool counts = hero.level != 0 || function == FunctionTipEnum::HeroForm;
        if (counts && IsCanUpgradeHero(id) == HeroUpgradeType::CanUpgrade) return TipType::RedPoint;
    }
    return TipType::None;
}

int DataPlayer::CountSlots(HeroSlotState state) const {
    const std::vector<CurrentHeroSlotInfo>& slots = userData.currentHeroSlotInfos;
    return std::count_if(slots.begin(), slots.end(), [state](const auto& slot) { return slot.heroSlotState == state; });
}

void DataPlayer::LogUnknownHero(int heroId) { Log::Error("MyError: 错误的heroId:{0}", heroId); }

}  // namespace Orvane
