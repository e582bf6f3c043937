/*
 * Builds id lists from the player's slot and hero records, and hands a list to the detail popup.
 * The slots give the equipped heroes; one template picks those out of battle, owned or not, and
 * sorts them by the rank that its caller supplies. The lists are copies, so later changes to the
 * roster do not reach them.
 */
#include "ui/common/hero_lists.h"

#include <algorithm>
#include <utility>

#include "core/game_entry.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_extension.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"

namespace Orvane::HeroLists {
namespace {

// Level 0 marks a hero that is not owned yet. The rank may be whatever compares with >, here a
// bool, a quality or a pair.
template <class Rank>
std::vector<int> OutOfBattle(bool owned, Rank rank) {
    const auto& roster = GetData<DataPlayer>().userData.currentHeroInfoDic;
    std::vector<int> ids;
    for (const auto& [id, hero] : roster)
        if (!hero.isBattle && (hero.level != 0) == owned) ids.push_back(id);
    // The id settles ties: equal ranks with ids 3 and 7 come out as 7, 3.
    const auto key = [&](int id) { return std::pair(rank(roster.At(id)), id); };
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return key(a) > key(b); });
    return ids;
}

}  // namespace

std::vector<int> Equipped() {
    std::vector<int> ids;
    for (const CurrentHeroSlotInfo& slot : GetData<DataPlayer>().userData.currentHeroSlotInfos)
        if (slot.heroSlotState == HeroSlotState::Equipped) ids.push_back(slot.heroId);
    return ids;
}

std::vector<int> Owned() {
    std::vector<int> ids = Equipped();
    for (int id : OutOfBattle(true, [](const CurrentHeroInfo& hero) { return std::pair(hero.quality, hero.level); }))
        ids.push_back(id);
    return ids;
}

std::vector<int> LockedByCards() {
    // true sorts above false, which puts the heroes with cards first.
    return OutOfBattle(false, [](const CurrentHeroInfo& hero) { return hero.num != 0; });
}

std::vector<int> LockedByQuality() {
    return OutOfBattle(false, [](const CurrentHeroInfo& hero) { return hero.quality; });
}

void OpenDetail(const std::vector<int>& heroIds, int heroId, bool isUnlock) {
    const auto found = std::find(heroIds.begin(), heroIds.end(), heroId);
    if (found == heroIds.end()) return Log::Error("MyError: 未找到HeroId");
    const int index = static_cast<int>(found - heroIds.begin());
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIHeroDetailPopupForm,
                            UIHeroDetailParam::Create(std::pair(heroIds, index), isUnlock));
}

}  // namespace Orvane::HeroLists
