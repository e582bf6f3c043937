#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/enums.h"
#include "core/util/biorf.h"
#include "core/util/date_time.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

struct HeroData;

// The main menu's features.
ORVANE_ENUM(EnumUnlock, None = 0, Equip = 1, Hero = 2, Shop = 3, Dungeon = 4);
// Rows of the Function table.
ORVANE_ENUM(EnumFunction, None = 0, Upgrade_Unlock = 1, Card_Unlock = 2, Dungeon_Unlock = 3);

enum class HeroSlotState { Lock = 1, Free = 2, Equipped = 3 };

inline constexpr int kNoHero = -1;
// What start-up replaces with a value from the tables: an id or a limit, and a count.
inline constexpr int kNotSet = -1;
inline constexpr int kCountNotSet = -99;

// The counter of one tutorial step.
struct GuideInfo {
    // The step before its first finish.
    static GuideInfo Due(GuideStep step);
    bool IsDue() const { return GuideNum < TargetNum; }

    GuideStep guideStep{};
    int GuideNum = 0, TargetNum = 0;
};

struct SkillInfo {
    int skillId = 0;
    int level = 0;  // 0 while it is locked
};

// One hero of the player's roster, or of an army in a battle.
struct CurrentHeroInfo {
    CurrentHeroInfo() = default;
    // With the attributes and the skill levels that the tables give at that level.
    CurrentHeroInfo(int level, const HeroData& heroData, bool isNewHero, bool isNewAvatar, bool isBattle);

    int heroId = 0;
    int level = 0;  // 0 while it is locked
    int num = 0;    // cards owned
    bool isNewHero = false, isNewAvatar = false;
    bool isBattle = false;  // it sits in a battle slot
    int quality = 0;        // a HeroQuality
    float Hp = 0, Atk = 0, Def = 0;
    OrderedMap<int, SkillInfo> skillInfoDic;
};

struct CurrentHeroSlotInfo {
    HeroSlotState heroSlotState{};
    int heroId = 0;  // kNoHero in an empty slot
    bool isMainHero = false;
};

// The player's one saved record, made with a new player's values. DataPlayer owns the live one. A new field must also
// be listed in user_data_json.cpp.
struct UserData {
    explicit UserData(int level = 1);

    std::string userId;
    std::string nickname = "NewPlayer";
    int divisionId = kNotSet;
    int starNum = 0;
    int StaminaLimit = kNotSet;
    // Change these with DataPlayer::AddRewardItem.
    OrderedMap<EnumRewardItem, std::int64_t> rewardItemDataDic;
    std::int64_t lastRecoverStaminaDate;  // Unix seconds up to which recovery is booked
    OrderedMap<EnumUnlock, bool> functionUnlockDic;
    std::vector<int> getStaminaCount{kCountNotSet, kCountNotSet};  // refills left today: by ad, by diamonds
    DateTime currentStaminaDate;                                   // the day on which those were last reset
    OrderedMap<int, CurrentHeroInfo> currentHeroInfoDic;
    int currentUseHeroAvatarId = kNotSet;
    std::vector<CurrentHeroSlotInfo> currentHeroSlotInfos;
    // For each slot, whether the hero screen (1) or the battle page (2) has yet to show it opening.
    std::vector<bool> isPlayUnlockSkeleton1, isPlayUnlockSkeleton2;
    OrderedMap<int, bool> heroSkillTipDic;  // by skill: a new level has not been looked at
    bool isOpenAmbinence = true;            // music
    bool isOpenSoundEffect = true;
    OrderedMap<GuideStep, GuideInfo> guideInfo;       // a new record has every step done
    OrderedMap<EnumFunction, bool> unlockRewardInfo;  // claimed
    int totalPlayNum = 0;                             // launches

    // No rule changes the rest. It is kept as it was stored, and analytics reads some of it.
    int level;
    int gem = 0, adGem = 2, ticketSkipAd = 0;
    std::vector<std::int64_t> UserActualVisitTimeStamp;
    std::int64_t LastActiveTime = 0;
    DateTime dungeonBossEventTime;
    int dungeonOrBoss = 0, battleCountNum = 0;
    int currentHighestEpisode = 1, currentEpisodeLevel = 1, currentEpisodeHighestLevel = 1;
    int dungeonKey = 1, dungeonFreeTime = 1, bossFreeTime = 1;
    int watchAdAwardKeyCount = 0, watchAdAwardKeyNum = 2;
    BIorF coinNum;  // not the coins in play, which are in rewardItemDataDic
    int redBottleNum = 0, oneBtnGemNum = 20, tenBtnGemNum = 180;
    int languageId = 1;
    OrderedMap<int, bool> workshopGroups;
    OrderedMap<int, int> workshopAttributeLevel;
    OrderedMap<int, bool> hasLookedCardDetail;
    bool hasBuyedSpeedUpForever = false, hasBuyedStarterPacks = false, hasBuyedEpicPacks = false;
    float lastSpeedUpTime = 0;
    OrderedMap<EnumFunction, bool> unlockFunctionInfo;
    bool isBossLevel = false;
    OrderedMap<int, std::tuple<bool, int, int>> CollectedCardSkills;
    OrderedMap<int, OrderedMap<int, bool>> unitUpgradeDic;
    OrderedMap<int, int> unitLevelDic;
    int currentDungeonEventLevel = 1, currentDungeonEventTier = 1, currentDungeonEventHighestLevel = 1;
    int currentBossEventLevel = 1, currentBossEventTier = 1, currentBossEventHighestLevel = 1;
    int currentBossEventMainLineLevel = 1;
    int specialLevelAdNumPerDay = 1;
    int loginDays = 0;
    DateTime Date, lastLoginTime, lastPaymentTime;
    float totalPurchaseMoney = 0;
    DateTime lastMainLineBattleTime;
    int MainLineEnterCount = 0, DungeonEnterCount = 0, BossEnterCount = 0;
};

}  // namespace Orvane
