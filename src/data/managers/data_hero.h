#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/managers/content_manager.h"
#include "data/tables/hero_views.h"

namespace Orvane {

struct Sprite;

// Heroes, the costs of their levels, their troops, and the art that goes with a quality.
class DataHero final : public TableManager<DRHero, DRHeroLv, DRTroop> {
public:
    const HeroData* GetHeroData(int id) const { return heroes_.Find(id); }
    // What it costs to reach this level.
    const HeroLvData* GetHeroLvData(int level) const { return levels_.Find(level); }
    const TroopData* GetTroopData(int id) const { return troops_.Find(id); }
    const Views<HeroData>& GetAllHeroData() const { return heroes_; }
    // Its size is the top level.
    const Views<HeroLvData>& GetAllHeroLvData() const { return levels_; }

    // Null when the exclusions leave none. Excluding a hero that is not among those left is logged as an error.
    const HeroData* GetRandomHeroDataByQuality(HeroQuality heroQuality,
                                               const std::vector<int>& heroIdListExclusion) const;
    // Draws `num` times, with repetition: times drawn by hero id, in order of first draw. Nothing when no hero has that
    // quality.
    std::optional<OrderedMap<int, int>> GetRandomHeroDatasWhereQuality(HeroQuality heroQuality, int num) const;

    // The name of the hero's own logic class, "EntityHero1" to "EntityHero4", which the battle turns into the class.
    // Empty for a hero that fights as a plain unit.
    static std::string_view HeroId2EntityLogic(int heroId);

    // A value that is no member of its enumeration logs an error and gives a fallback.
    static const Sprite* BattleHeroQualityBg(HeroQuality quality);
    static const Sprite* BattleHeroQualityTitleBg(HeroQuality quality);
    static const Sprite* RewardHeroQualityBg(HeroQuality quality);
    static const Sprite* HeroQualityBg(HeroQuality quality);
    static const Sprite* HeroSlotQualityLight(HeroQuality quality);
    static const Sprite* HeroSlotQualityAvatarBg(HeroType type);
    // The name of a skin.
    static std::string HeroSlotQualityBg(HeroQuality quality);

private:
    void OnLoad() override;
    void OnUnload() override {}  // the tables and views stay

    Views<HeroData> heroes_;
    Views<HeroLvData> levels_;
    Views<TroopData> troops_;
    OrderedMap<HeroQuality, std::vector<int>> idsByQuality_;
};

}  // namespace Orvane
