/*
 * Pays rewards into the player's record and reports what was paid. Each line of a reward list goes
 * through Pay, which sends counted items to AddRewardItem and cards to the heroes of the roster,
 * drawing the heroes first when the line asks for random ones. All amounts are added within the
 * limits of their type, and the menu is told once, after the last line.
 */
#include "core/events/menu_events.h"
#include "core/ui/form_params.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_reward_item.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"

namespace Orvane {

void DataPlayer::AddRewardItem(EnumRewardItem rewardItem, int value, bool isEventFire) {
    if (value == 0) return Log::Error("MyError: 无效数值0");
    std::int64_t& count = userData.rewardItemDataDic[rewardItem];
    // A copy, because count refers to the stored value and changes in the next step. The event
    // needs both.
    const std::int64_t before = count;
    AddWithinLimits(count, value);
    if (isEventFire) GameEntry::Event().Fire<PlayerItemChangeEventArgs>(rewardItem, before, count);
}

std::vector<Pooled<UIRewardItemParam>> DataPlayer::AddPublicRewardItem(const std::vector<RewardItemInfo>& rewards) {
    std::vector<Pooled<UIRewardItemParam>> paid;
    for (const RewardItemInfo& line : rewards) Pay(line, paid);
    GameEntry::Event().Fire<OnRefreshMainFormTipsEventArgs>(FunctionTipEnum::AllForm);
    return paid;
}

void DataPlayer::Pay(const RewardItemInfo& line, std::vector<Pooled<UIRewardItemParam>>& paid) {
    const RewardItemData* row = GetData<DataRewardItem>().GetRewardItemData(line.type, line.subId);
    const bool isCards = line.type == RewardType::kHeroCards || line.type == RewardType::kRandomHeroCards;
    // Tested before the missing row, so that an unknown type is logged even if it has no row; a
    // known type without one is skipped silently.
    if (!isCards && !RewardType::IsCounted(line.type)) return Log::Error("MyError: 错误的物品类型: {0}", line.type);
    if (!row) return;

    const auto item = static_cast<EnumRewardItem>(row->Id);
    const auto giveCards = [&](int heroId, int cards) {
        CurrentHeroInfo* hero = userData.currentHeroInfoDic.Find(heroId);
        if (!hero) return LogUnknownHero(heroId);
        AddWithinLimits(hero->num, cards);
        paid.push_back(UIRewardItemParam::Create(row, heroId, cards));
    };
    if (!isCards) {
        AddRewardItem(item, line.num, true);
        paid.push_back(UIRewardItemParam::Create(row, line.subId, line.num));
    } else if (line.type == RewardType::kHeroCards) {
        giveCards(line.subId, line.num);
    } else if (const auto drawn = GetRandomHero(item, line.num)) {
        // One line can give several parameters: 10 cards drawn as 7 of one hero and 3 of another
        // give two.
        for (const auto& [heroId, cards] : *drawn) giveCards(heroId, cards);
    }
}

std::optional<OrderedMap<int, int>> DataPlayer::GetRandomHero(EnumRewardItem enumRewardItem, int num) const {
    // This range test also keeps the index below within the list of qualities.
    if (enumRewardItem < EnumRewardItem::RandomGreenHero || enumRewardItem > EnumRewardItem::RandomRedHero)
        return std::nullopt;
    // The five items stand in the order of the five qualities.
    const int step = static_cast<int>(enumRewardItem) - static_cast<int>(EnumRewardItem::RandomGreenHero);
    return GetData<DataHero>().GetRandomHeroDatasWhereQuality(EnumValues<HeroQuality>()[step], num);
}

}  // namespace Orvane
