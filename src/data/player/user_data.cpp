/*
 * Builds the starting values of the record and its parts. A new UserData reads no tables and marks
 * what must come from them as not set, whereas a CurrentHeroInfo needs the skill table loaded,
 * because it looks up each skill's level.
 */
#include "data/player/user_data.h"

#include "core/util/time_utility.h"
#include "data/managers/data_skill.h"
#include "platform/base/random.h"

namespace Orvane {
namespace {

constexpr int kTutorialUpgrades = 5;

std::string NewGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The fixed digit and the range of y mark a GUID as a random one.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // No hex digit is a y, so a digit drawn here is not replaced by the next test.
        if (digit == 'x') digit = kDigits[Random::Range(0, 16)];
        if (digit == 'y') digit = kDigits[Random::Range(8, 12)];
    }
    return guid;
}

template <class Enum>
OrderedMap<Enum, bool> AllFalse() {
    OrderedMap<Enum, bool> flags;
    // Every value of the enum gets an entry, None included.
    for (Enum value : EnumValues<Enum>()) flags.Set(value, false);
    return flags;
}

}  // namespace

GuideInfo GuideInfo::Due(GuideStep step) {
    // GuideUpgradeHero stays due until its fifth finish, the other steps until their first.
    return {step, 0, step == GuideStep::GuideUpgradeHero ? kTutorialUpgrades : 1};
}

// Growth counts from level 1: a base of 100 with 10 per level gives 120 at level 3. Level 0 would
// give 90, so RepairHero takes a locked hero's attributes from level 1.
CurrentHeroInfo::CurrentHeroInfo(int level, const HeroData& heroData, bool isNewHero, bool isNewAvatar, bool isBattle)
    : heroId(heroData.Id),
      level(level),
      isNewHero(isNewHero),
      isNewAvatar(isNewAvatar),
      isBattle(isBattle),
      quality(static_cast<int>(heroData.Quality)),
      Hp(heroData.Hp + heroData.HpLv * (level - 1)),
      Atk(heroData.Atk + heroData.AtkLv * (level - 1)),
      Def(heroData.Def + heroData.DefLv * (level - 1)) {
    const auto& skills = GetData<DataSkill>().GetAllSkillData();
    for (int skillId : heroData.SkillIds) skillInfoDic.Set(skillId, {skillId, skills.At(skillId).LevelAt(level)});
}

UserData::UserData(int level)
    : userId(NewGuid()),
      rewardItemDataDic{{EnumRewardItem::Coin, 0},
                        {EnumRewardItem::Diamond, 0},
                        {EnumRewardItem::Stamina, kCountNotSet},
                        {EnumRewardItem::AdTicket, 0}},
      lastRecoverStaminaDate(TimeUtility::GetCurrentTimeStamp()),
      functionUnlockDic(AllFalse<EnumUnlock>()),
      unlockRewardInfo(AllFalse<EnumFunction>()),
      level(level),
      unlockFunctionInfo(AllFalse<EnumFunction>()),
      lastLoginTime(DateTime::Now()) {
    functionUnlockDic[EnumUnlock::Hero] = true;
    for (GuideStep step : EnumValues<GuideStep>()) {
        GuideInfo& info = guideInfo.Set(step, GuideInfo::Due(step));
        // Count equals target, so IsDue is false, while the target itself stays as Due set it.
        info.GuideNum = info.TargetNum;
    }
}

}  // namespace Orvane
