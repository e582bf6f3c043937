#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "core/modules/data/data_base.h"
#include "core/modules/data/data_component.h"
#include "core/tables/resource_ids.h"
#include "data/player/user_data.h"
#include "data/tables/enums.h"

namespace Orvane {

struct DRHeroLv;
struct RewardItemInfo;
struct Sprite;
struct UIRewardItemParam;

// Whether a hero's next level can be bought. A chip is a hero card.
enum class HeroUpgradeType { None, LackCoin, LackChip, LackChipAndCoin, LevelMax, CanUpgrade };
enum class HeroAttribute { Hp = 1, Atk, Def };
enum class TipType { None, RedPoint, UpgradeArrow };
enum class MainJumpPoint { None, JumpHero, JumpShopAddDiamond = 11, JumpShopAddCoin, JumpShopAddAdTicket };

struct UpgradeCost {
    int cards, coins;
};

struct ShowHeroAttributeData {
    const Sprite* sprite = nullptr;
    float value = 0;
    float upgradeValue = 0;  // what the next level adds; -1 at the top level
};

// Owns the player's record and holds the rules that change it outside a battle: `GetData<DataPlayer>()`. Apart from
// FinishGuide they change it in memory only, and the caller saves. A hero id that is not in the roster throws.
class DataPlayer final : public DataBase {
public:
    static constexpr float MessageShowTime = 2.5f;  // seconds that a message stays on the HUD
    static constexpr int BattleHeroSlotNum = 5;

    UserData userData;
    OrderedMap<EnumUIForm, int> dicInstanceUIFrom;                // serial ids of open forms that other code must reach
    OrderedMap<HeroType, std::vector<float>> heroCombatPowerDic;  // weights of health, attack and defence
    MainJumpPoint mainJumpPoint = MainJumpPoint::None;

    // Takes the whole record now, and does not wait for the disk: see SaveStore.
    void SaveData();
    // Keeps the live record when none is stored.
    void LoadData();

    // Once the tables and the configuration have loaded, start-up calls these five in this order. They complete a new
    // record, and repair a stored one that no longer fits the tables.
    void InitOtherDataFromDefaultConfigTable() {}
    void InitHeroInfo();
    void InitHeroSkillTip();
    void InitBattleData();
    // Opens the slots that the current division allows. Called again after a promotion.
    void CheckHeroSlotUnlock();

    // A negative value spends; the caller checks that the player can pay. A value of 0 is logged as an error.
    void AddRewardItem(EnumRewardItem rewardItem, int value, bool isEventFire);
    // Pays the list, and gives one parameter for each card that the result screen shows.
    std::vector<Pooled<UIRewardItemParam>> AddPublicRewardItem(const std::vector<RewardItemInfo>& rewards);
    // Times drawn by hero id. Nothing when the item stands for no quality, or for one without heroes.
    std::optional<OrderedMap<int, int>> GetRandomHero(EnumRewardItem enumRewardItem, int num) const;

    // Whether the step is due. A step that the record lacks becomes due.
    bool CheckGuideShouldBeShow(GuideStep step);
    // Counts one finish and saves; fires FinishGuideStepEventArgs once the step is done.
    void FinishGuide(GuideStep step);

    // For a locked hero, the next level is the unlock.
    HeroUpgradeType IsCanUpgradeHero(int heroId) const;
    static UpgradeCost GetUpgradeHeroItemNum(const DRHeroLv& heroLvData, HeroQuality quality);
    ShowHeroAttributeData GetShowHeroAttributeInfo(int heroId, HeroAttribute attribute) const;
    // One level up, with the attributes and skill levels that it brings. Spends nothing.
    void UpgradeHeroLevel(const HeroData& heroData);

    // Of the equipped heroes.
    float CountAllCombatPower() const;
    float CountHeroCombatPower(int heroId) const;

    // -1, with an error, for a hero that is in no slot.
    int GetHeroSlotIndexByHeroId(int heroId) const;
    // Those that are not locked.
    int GetHeroSlotNum() const;

    TipType CheckTips(FunctionTipEnum function) const;

private:
    void OnInit() override;
    void OnLoad() override;
    void CreateSlots(int mainSlotIndex, int mainHeroId);
    int CountSlots(HeroSlotState state) const;
    void Pay(const RewardItemInfo& line, std::vector<Pooled<UIRewardItemParam>>& paid);
    GuideInfo& GuideOf(GuideStep step);
    static void LogUnknownHero(int heroId);

    // A stored count may be anything, and must not wrap around.
    template <class Count>
    static void AddWithinLimits(Count& count, int change) {
        using Limits = std::numeric_limits<Count>;
        if (__builtin_add_overflow(count, change, &count)) count = change > 0 ? Limits::max() : Limits::min();
    }
};

}  // namespace Orvane
