/*
 * Declares pooled events for the bus, each built on SimpleEvent, which supplies the `Self` alias
 * and a Create that fills nothing. An event with a payload usually declares a Creator that hides
 * this Create and assigns the call's arguments to the listed fields in order. One event writes its
 * Create functions by hand instead, and a few with a Parcel keep the inherited one. Clear is
 * overridden where a field has to be put back before the pooled object is used again.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/events/simple_event.h"
#include "core/util/biorf.h"
#include "platform/base/math.h"

// The events of features that the game does not have yet, such as the shop and the dungeons. Nothing fires or handles
// them.
namespace Orvane {

// Numbers start at 1, so zero names no red point.
ORVANE_ENUM(RedPointTypeEnum, MainFormShop = 1, MainFormCardSkill = 2, MainFormUBattlePrepare = 3, MainFormDungeon = 4,
            DungeonFormEvents = 5, DungeonFormResearch = 6);

// Travels beside a RedPointTypeEnum in RefreshMainFormRedPointEventArgs, which says which point
// the rule applies to.
ORVANE_ENUM(RefreshRedPointRule, Open = 1, Close = 2, ByData = 3);

// This and the other empty structs below use the inherited Create. It accepts a Parcel but ignores
// it, so anything passed there never reaches a handler; an event that must carry data needs a
// field and a Creator.
struct BattleEndByTimeEventArgs : SimpleEvent<BattleEndByTimeEventArgs> {};
struct BattleExitEventArgs : SimpleEvent<BattleExitEventArgs> {};
struct BattlePrepareFormToggleChangeEventArgs : SimpleEvent<BattlePrepareFormToggleChangeEventArgs> {};
struct DailyTaskUpdateEventArgs : SimpleEvent<DailyTaskUpdateEventArgs> {};
struct DateChangedEventArgs : SimpleEvent<DateChangedEventArgs> {};
struct DungeonLevelEnemyDieEventArgs : SimpleEvent<DungeonLevelEnemyDieEventArgs> {};
struct PlayerGemsShortageEventArgs : SimpleEvent<PlayerGemsShortageEventArgs> {};
struct ProduceFoodEventArgs : SimpleEvent<ProduceFoodEventArgs> {};
struct RefreshActiveCardSkillEventArgs : SimpleEvent<RefreshActiveCardSkillEventArgs> {};
struct RefreshHeroSlotCellListEventArgs : SimpleEvent<RefreshHeroSlotCellListEventArgs> {};
struct RefreshRuneTreeEventArgs : SimpleEvent<RefreshRuneTreeEventArgs> {};
struct RefreshUnitPowerLevelCellEventArgs : SimpleEvent<RefreshUnitPowerLevelCellEventArgs> {};
struct ResetShopFormEventArgs : SimpleEvent<ResetShopFormEventArgs> {};
struct UIUnlockCardSkillRewardFormCloseEventArgs : SimpleEvent<UIUnlockCardSkillRewardFormCloseEventArgs> {};
struct WatchAdSucceedEventArgs : SimpleEvent<WatchAdSucceedEventArgs> {};

// Carries the sum alone, with no earlier value. A handler that wants the difference has to
// remember the last sum itself, unlike one for CoinUIChangeEventArgs, which receives both ends.
struct BattleCoinChangeEventArgs : SimpleEvent<BattleCoinChangeEventArgs> {
    BIorF CurrentCoinNumSum;
    // Has to stand below the field, as do the other Creators here: a pointer to a member can only
    // name one that is already declared.
    static constexpr Creator<&Self::CurrentCoinNumSum> Create{};
};

struct BattleFormOurUnitMaxNumChangeEventArgs : SimpleEvent<BattleFormOurUnitMaxNumChangeEventArgs> {
    int OurUnitMaxNum = 0;
    static constexpr Creator<&Self::OurUnitMaxNum> Create{};
};

struct BattleFormOurUnitNumEventArgs : SimpleEvent<BattleFormOurUnitNumEventArgs> {
    int OurUnitNum = 0;
    static constexpr Creator<&Self::OurUnitNum> Create{};
};

struct BattleFormUnitFreeUpgradeEventArgs : SimpleEvent<BattleFormUnitFreeUpgradeEventArgs> {
    bool CanFreeUpgrade = false;
    static constexpr Creator<&Self::CanFreeUpgrade> Create{};
};

struct BattleSpeedUpBonusNumChangeEvent : SimpleEvent<BattleSpeedUpBonusNumChangeEvent> {
    float BonusNum = 0;
    static constexpr Creator<&Self::BonusNum> Create{};
};

struct BattlingFormUnitNumChangeEventArgs : SimpleEvent<BattlingFormUnitNumChangeEventArgs> {
    int UnitNumAdded = 0;
    static constexpr Creator<&Self::UnitNumAdded> Create{};
};

struct BattlingFormUnlockNewUnitEventArgs : SimpleEvent<BattlingFormUnlockNewUnitEventArgs> {
    int UnlockNum = 0;
    static constexpr Creator<&Self::UnlockNum> Create{};
};

struct BossLevelStateEventArgs : SimpleEvent<BossLevelStateEventArgs> {
    bool IsBegin = false;

    // The second argument is accepted and dropped: Create(true, parcel) sets IsBegin to true and
    // keeps nothing of the parcel. As isBegin has no default, a call without arguments picks the
    // overload below.
    static Pooled<BossLevelStateEventArgs> Create(bool isBegin, const Parcel& /*userData*/ = {}) {
        return Creator<&Self::IsBegin>{}(isBegin);
    }
    // Leaves IsBegin as the pooled event last held it.
    static Pooled<BossLevelStateEventArgs> Create() { return Acquire(); }
};

struct ChooseUnitCellEventArgs : SimpleEvent<ChooseUnitCellEventArgs> {
    int UnitId = 0;
    static constexpr Creator<&Self::UnitId> Create{};
};

struct CoinUIChangeEventArgs : SimpleEvent<CoinUIChangeEventArgs> {
    std::int64_t FromCoinCount = 0;
    std::int64_t ToCoinCount = 0;
    bool IsFirst = false;
    bool IsLast = false;
    // Arguments follow this list, not their names: Create(100, 250, true, false) goes from 100 to
    // 250 and marks the first change but not the last. The two counts share a type, as do the two
    // flags, so a swapped pair still compiles.
    static constexpr Creator<&Self::FromCoinCount, &Self::ToCoinCount, &Self::IsFirst, &Self::IsLast> Create{};
};

struct FoodDropEventArgs : SimpleEvent<FoodDropEventArgs> {
    BIorF FoodNum;
    Vector2 Position;
    static constexpr Creator<&Self::FoodNum, &Self::Position> Create{};
};

struct HidePayMoneyEventArgs : SimpleEvent<HidePayMoneyEventArgs> {
    int RoomSid = -1;
    static constexpr Creator<&Self::RoomSid> Create{};
    // Goes back to -1 rather than 0, the same value a new event starts with, so 0 stays distinct
    // from a room that was not given.
    void Clear() override { RoomSid = -1; }
};

struct LevelSpeedUpEventArgs : SimpleEvent<LevelSpeedUpEventArgs> {
    float SpeedUpMulti = 0;
    static constexpr Creator<&Self::SpeedUpMulti> Create{};
};

// Has no Creator, so the inherited Create applies. It takes a Parcel but does not store it in
// UserData.
struct LevelUpEventArgs : SimpleEvent<LevelUpEventArgs> {
    Parcel UserData;  // never set
};

struct LoadBossLevelEventArgs : SimpleEvent<LoadBossLevelEventArgs> {
    int BossMainLineLevel = 0;
    BattleType LevelType{};
    int Tier = 0;
    int LevelNum = 0;
    // Tier and LevelNum are both int and stand side by side, so only their order tells them apart:
    // in Create(7, type, 2, 5) the tier is 2 and the level number 5.
    static constexpr Creator<&Self::BossMainLineLevel, &Self::LevelType, &Self::Tier, &Self::LevelNum> Create{};
};

struct MainFormAwardIconChangeEventArgs : SimpleEvent<MainFormAwardIconChangeEventArgs> {
    MainFormToggleType MainFormPageType{};
    std::string PotionIconName;
    std::string CrownIconName;
    std::string GoldIconName;
    // The three names are all strings, so nothing but their order, potion, crown, gold, keeps an
    // icon from landing in the wrong field.
    static constexpr Creator<&Self::MainFormPageType, &Self::PotionIconName, &Self::CrownIconName, &Self::GoldIconName>
        Create{};
};

struct MainFormTitleChangeEventArgs : SimpleEvent<MainFormTitleChangeEventArgs> {
    MainFormToggleType MainFormPageType{};
    std::string SingleTitle;
    static constexpr Creator<&Self::MainFormPageType, &Self::SingleTitle> Create{};
};

struct PlayerRedBottleChangeEventArgs : SimpleEvent<PlayerRedBottleChangeEventArgs> {
    std::int64_t LastRedBottle = 0;
    std::int64_t CurrentRedBottle = 0;
    // The old amount comes first: Create(5, 8) tells of a rise by 3, while Create(8, 5) compiles
    // just as well and tells of a fall.
    static constexpr Creator<&Self::LastRedBottle, &Self::CurrentRedBottle> Create{};
};

struct PlayerTicketSkipAdChangeEventArgs : SimpleEvent<PlayerTicketSkipAdChangeEventArgs> {
    Parcel UserData;  // never set
};

struct RedBottleDropEventArgs : SimpleEvent<RedBottleDropEventArgs> {
    int RedBottleNum = 0;
    static constexpr Creator<&Self::RedBottleNum> Create{};
};

struct RefreshActiveCardSkillCellEventArgs : SimpleEvent<RefreshActiveCardSkillCellEventArgs> {
    int SkillId = 0;
    static constexpr Creator<&Self::SkillId> Create{};
};

struct RefreshBattleInfoEventArgs : SimpleEvent<RefreshBattleInfoEventArgs> {
    int CurrentDefeatedEnemyCount = 0;
    static constexpr Creator<&Self::CurrentDefeatedEnemyCount> Create{};
};

struct RefreshCardCellEventArgs : SimpleEvent<RefreshCardCellEventArgs> {
    int CardId = 0;
    static constexpr Creator<&Self::CardId> Create{};
};

struct RefreshMainFormRedPointEventArgs : SimpleEvent<RefreshMainFormRedPointEventArgs> {
    RedPointTypeEnum RedPointType{};
    RefreshRedPointRule Rule{};
    // Create(MainFormDungeon, Close) sends the numbers 4 and 2.
    static constexpr Creator<&Self::RedPointType, &Self::Rule> Create{};
};

struct RewardVideoLoadEventArgs : SimpleEvent<RewardVideoLoadEventArgs> {
    bool LoadFlag = false;
    Parcel UserData;  // never set
    static constexpr Creator<&Self::LoadFlag> Create{};
    // Resets only the flag, which is enough while UserData stays unset. Code that starts to fill
    // UserData must reset it here too, or the parcel would stay with the pooled event.
    void Clear() override { LoadFlag = false; }
};

// The index is a plain int, where MainFormTogglesEventArgs has an enumeration, so its type sets no
// range for a handler to rely on.
struct ShopFormTogglesEventArgs : SimpleEvent<ShopFormTogglesEventArgs> {
    int index = 0;
    static constexpr Creator<&Self::index> Create{};
};

struct TriggerGuideEventArgs : SimpleEvent<TriggerGuideEventArgs> {
    int GuideGroupId = 0;
    Parcel UserData;  // never set
    // Lists GuideGroupId alone, so UserData is not filled through Create.
    static constexpr Creator<&Self::GuideGroupId> Create{};
};

struct UIMainGuideCheckEventArgs : SimpleEvent<UIMainGuideCheckEventArgs> {
    Parcel UserData;  // never set
};

struct UseSkillEventArgs : SimpleEvent<UseSkillEventArgs> {
    int SkillIndex = 0;
    static constexpr Creator<&Self::SkillIndex> Create{};
};

}  // namespace Orvane
