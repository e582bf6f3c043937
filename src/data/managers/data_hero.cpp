/*
 * Loads the hero tables, groups hero ids by quality and draws from those groups.
 */
#include "data/managers/data_hero.h"

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Orvane {

namespace {

// `ids` must not be empty.
int DrawFrom(const std::vector<int>& ids) { return ids[Random::Range(0, static_cast<int>(ids.size()))]; }

}  // namespace

const HeroData* DataHero::GetRandomHeroDataByQuality(HeroQuality heroQuality,
                                                     const std::vector<int>& heroIdListExclusion) const {
    // Works on a copy, so exclusions never touch the index. An id excluded twice is logged the
    // second time.
    std::vector<int> ids = idsByQuality_.ValueOr(heroQuality);
    for (int excluded : heroIdListExclusion)
        if (std::erase(ids, excluded) == 0) Log::Error("MyError: 移除数据错误:HeroId:{0}", excluded);
    return ids.empty() ? nullptr : GetHeroData(DrawFrom(ids));
}

std::optional<OrderedMap<int, int>> DataHero::GetRandomHeroDatasWhereQuality(HeroQuality heroQuality, int num) const {
    const std::vector<int>* ids = idsByQuality_.Find(heroQuality);
    if (!ids) return std::nullopt;
    OrderedMap<int, int> tally;
    // A quality gets its entry only together with a first hero, so a list that was found has
    // something to draw. A `num` of 0 gives an empty tally, not nullopt.
    for (int draw = 0; draw < num; ++draw) ++tally[DrawFrom(*ids)];
    return tally;
}

std::string_view DataHero::HeroId2EntityLogic(int heroId) {
    constexpr std::string_view kClasses[] = {"EntityHero1", "EntityHero2", "EntityHero3", "EntityHero4"};
    return heroId >= 1 && heroId <= std::ssize(kClasses) ? kClasses[heroId - 1] : "";
}

void DataHero::OnLoad() {
    heroes_.BuildFrom(TakeTable<DRHero>());
    // OnUnload keeps the index, so without this a reload would list each hero twice.
    idsByQuality_.Clear();
    for (const auto& [id, hero] : heroes_) idsByQuality_[hero.Quality].push_back(id);
    levels_.BuildFrom(TakeTable<DRHeroLv>());
    troops_.BuildFrom(TakeTable<DRTroop>());
}

}  // namespace Orvane
