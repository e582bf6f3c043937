#include "data/player/user_data_json.h"

#include <concepts>

#include "data/player/saved_scalars.h"
#include "platform/base/log.h"

namespace Orvane::Saved {

using Kind = SaveValue::Kind;

// Each record's fields, in the order in which they are stored. The lists serve both reading and writing.
#define FIELD(name) visit(#name, record.name)

template <class Visit>
void Fields(BIorF& record, Visit visit) {
    FIELD(bi);
    FIELD(f);
}

template <class Visit>
void Fields(GuideInfo& record, Visit visit) {
    visit("GuideStep", record.guideStep);
    FIELD(GuideNum);
    FIELD(TargetNum);
}

template <class Visit>
void Fields(SkillInfo& record, Visit visit) {
    FIELD(skillId);
    FIELD(level);
}

template <class Visit>
void Fields(CurrentHeroInfo& record, Visit visit) {
    FIELD(heroId);
    FIELD(level);
    FIELD(num);
    FIELD(isNewHero);
    FIELD(isNewAvatar);
    FIELD(isBattle);
    FIELD(quality);
    FIELD(Hp);
    FIELD(Atk);
    FIELD(Def);
    FIELD(skillInfoDic);
}

template <class Visit>
void Fields(CurrentHeroSlotInfo& record, Visit visit) {
    FIELD(heroSlotState);
    FIELD(heroId);
    FIELD(isMainHero);
}

template <class Visit>
void Fields(UserData& record, Visit visit) {
    FIELD(userId);
    FIELD(nickname);
    FIELD(divisionId);
    FIELD(starNum);
    FIELD(StaminaLimit);
    FIELD(rewardItemDataDic);
    FIELD(lastRecoverStaminaDate);
    FIELD(functionUnlockDic);
    FIELD(getStaminaCount);
    FIELD(currentStaminaDate);
    FIELD(currentHeroInfoDic);
    FIELD(currentUseHeroAvatarId);
    FIELD(currentHeroSlotInfos);
    FIELD(isPlayUnlockSkeleton1);
    FIELD(isPlayUnlockSkeleton2);
    FIELD(heroSkillTipDic);
    FIELD(level);
    FIELD(gem);
    FIELD(adGem);
    FIELD(ticketSkipAd);
    FIELD(UserActualVisitTimeStamp);
    FIELD(LastActiveTime);
    FIELD(dungeonBossEventTime);
    FIELD(dungeonOrBoss);
    FIELD(battleCountNum);
    FIELD(currentHighestEpisode);
    FIELD(currentEpisodeLevel);
    FIELD(currentEpisodeHighestLevel);
    FIELD(dungeonKey);
    FIELD(dungeonFreeTime);
    FIELD(bossFreeTime);
    FIELD(watchAdAwardKeyCount);
    FIELD(watchAdAwardKeyNum);
    FIELD(coinNum);
    FIELD(redBottleNum);
    FIELD(oneBtnGemNum);
    FIELD(tenBtnGemNum);
    FIELD(isOpenAmbinence);
    FIELD(isOpenSoundEffect);
    FIELD(languageId);
    FIELD(workshopGroups);
    FIELD(workshopAttributeLevel);
    FIELD(hasLookedCardDetail);
    FIELD(hasBuyedSpeedUpForever);
    FIELD(hasBuyedStarterPacks);
    FIELD(hasBuyedEpicPacks);
    FIELD(lastSpeedUpTime);
    visit("GuideInfo", record.guideInfo);
    FIELD(unlockFunctionInfo);
    FIELD(unlockRewardInfo);
    FIELD(isBossLevel);
    FIELD(CollectedCardSkills);
    FIELD(unitUpgradeDic);
    FIELD(unitLevelDic);
    FIELD(currentDungeonEventLevel);
    FIELD(currentDungeonEventTier);
    FIELD(currentDungeonEventHighestLevel);
    FIELD(currentBossEventLevel);
    FIELD(currentBossEventTier);
    FIELD(currentBossEventHighestLevel);
    FIELD(currentBossEventMainLineLevel);
    FIELD(specialLevelAdNumPerDay);
    FIELD(loginDays);
    FIELD(Date);
    FIELD(lastLoginTime);
    FIELD(lastPaymentTime);
    FIELD(totalPurchaseMoney);
    FIELD(totalPlayNum);
    FIELD(lastMainLineBattleTime);
    FIELD(MainLineEnterCount);
    FIELD(DungeonEnterCount);
    FIELD(BossEnterCount);
}

#undef FIELD

template <class T>
constexpr bool kIsTuple = requires {
    std::tuple_size<T>::value;
};
template <class T>
constexpr bool kIsMap = requires {
    typename T::Entry;
};
template <class T>
constexpr bool kIsList = !std::same_as<T, std::string> && requires {
    typename T::value_type;
};
template <class T>
constexpr bool kIsRecord = requires(T record) {
    Fields(record, 0);
};

template <class T>
SaveValue WriteAny(const T& value) {
    SaveValue object{Kind::Object}, list{Kind::List};
    if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<int>(value));
    } else if constexpr (kIsRecord<T>) {
        Fields(const_cast<T&>(value), [&](const char* name, const auto& field) { object.Add(name, WriteAny(field)); });
        return object;
    } else if constexpr (kIsMap<T>) {
        for (const auto& [key, item] : value) object.Add(std::to_string(static_cast<int>(key)), WriteAny(item));
        return object;
    } else if constexpr (kIsList<T>) {
        for (const typename T::value_type& item : value) list.items.push_back(WriteAny(item));
        return list;
    } else if constexpr (kIsTuple<T>) {
        std::apply([&](const auto&... items) { (list.items.push_back(WriteAny(items)), ...); }, value);
        return list;
    } else {
        return Write(value);
    }
}

template <class T>
bool ReadOrWarn(const SaveValue& stored, T& value);

template <class T>
bool ReadAny(const SaveValue& stored, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        if (!Read(stored, number)) return false;
        value = static_cast<T>(number);
    } else if constexpr (kIsRecord<T>) {
        if (stored.kind != Kind::Object) return false;
        Fields(value, [&](const char* name, auto& field) {
            if (const SaveValue* item = stored.Find(name)) ReadOrWarn(*item, field);
        });
    } else if constexpr (kIsMap<T>) {
        if (stored.kind != Kind::Object) return false;
        value = {};
        for (const SaveValue& item : stored.items) {
            std::remove_const_t<typename T::Entry::first_type> key{};
            typename T::Entry::second_type entry{};
            if (ReadOrWarn({Kind::Number, item.key, {}, item.key}, key) && ReadOrWarn(item, entry))
                value.Set(key, std::move(entry));
        }
    } else if constexpr (kIsList<T>) {
        if (stored.kind != Kind::List) return false;
        value.clear();
        for (const SaveValue& item : stored.items) {
            // A bad entry keeps its place, because the places of slots and counts have meaning.
            typename T::value_type entry{};
            ReadOrWarn(item, entry);
            value.push_back(entry);
        }
    } else if constexpr (kIsTuple<T>) {
        if (stored.kind != Kind::List || stored.items.size() != std::tuple_size_v<T>) return false;
        const SaveValue* item = stored.items.data();
        std::apply([&](auto&... entries) { (ReadOrWarn(*item++, entries), ...); }, value);
    } else {
        return Read(stored, value);
    }
    return true;
}

template <class T>
bool ReadOrWarn(const SaveValue& stored, T& value) {
    if (stored.kind == Kind::Null) return false;
    if (ReadAny(stored, value)) return true;
    Log::Warning("The saved record's '{0}' is not of its type, and is left out.",
                 stored.key.empty() ? "list entry" : stored.key);
    return false;
}

}  // namespace Orvane::Saved

namespace Orvane {

SaveValue ToSaveValue(const UserData& record) { return Saved::WriteAny(record); }

UserData ReadUserData(const SaveValue& stored) {
    UserData record;
    Saved::ReadOrWarn(stored, record);
    // Beyond the float range there is no float to store, and the integer is the value.
    if (record.coinNum.f == 0) record.coinNum = BIorF(record.coinNum.bi);
    return record;
}

}  // namespace Orvane
