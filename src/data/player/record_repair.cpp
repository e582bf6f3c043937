/*
 * Fits a stored record to the current tables in three passes that change it in place. Roster goes
 * before SlotsAndAvatar, which trusts the roster when it judges who may sit in a slot and who can
 * fill the main one. Progress handles the division, counts and flags, and does not depend on the
 * other two. The passes share small helpers that log a warning when they find something to change,
 * so a record that already fits passes through without one.
 */
#include "data/player/record_repair.h"

#include <algorithm>

#include "core/util/time_utility.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"

namespace Orvane::RecordRepair {
namespace {

template <class... Args>
void Report(std::string_view what, const Args&... args) {
    Log::Warning("The saved record was repaired: {0}.", Format(what, args...));
}

// Sets the field, and reports it if that is a change.
template <class T, class... Args>
void Correct(T& field, const std::type_identity_t<T>& value, std::string_view what, const Args&... args) {
    // Compared before the assignment, so a field that already has the value is not reported.
    if (field != value) Report(what, args...);
    field = value;
}

// The value's type comes from the map alone, so a plain 0 can be passed for a 64-bit count. An
// entry that exists is kept, whatever its value.
template <class Key, class Value>
void AddMissing(OrderedMap<Key, Value>& map, Key key, std::type_identity_t<Value> value, std::string_view name) {
    if (map.Contains(key)) return;
    Report("{0} lacked {1}", name, static_cast<int>(key));
    map.Set(key, std::move(value));
}

// Entries keep their places: 3 slots grow to 5 with two fillers at the end, and 7 lose the last
// two.
template <class T>
void Resize(std::vector<T>& list, std::size_t size, std::type_identity_t<T> filler, std::string_view name) {
    if (list.size() != size) Report("{0} had {1} entries", name, list.size());
    list.resize(size, filler);
}

// The skills of `fitting`, in its order, each at its stored level where there is such a level.
void RepairSkills(CurrentHeroInfo& hero, const CurrentHeroInfo& fitting) {
    if (hero.skillInfoDic.Keys() != fitting.skillInfoDic.Keys()) Report("hero {0} had other skills", hero.heroId);
    // Starting from the fitting set drops skills that are gone and brings in new ones, which keep
    // the level that fits the hero.
    OrderedMap<int, SkillInfo> skills = fitting.skillInfoDic;
    for (auto& [id, skill] : skills) {
        const SkillInfo* stored = hero.skillInfoDic.Find(id);
        if (!stored) continue;
        const int top = static_cast<int>(GetData<DataSkill>().GetSkillData(id)->EffectLvupHeroLv.size());
        skill.level = stored->level;
        // The stored level was copied in first, so this compares and reports that one. With 3
        // entries in EffectLvupHeroLv, 5 becomes 3 and -1 becomes 0.
        Correct(skill.level, std::clamp(skill.level, 0, top), "skill {0} had a level that does not exist", id);
    }
    hero.skillInfoDic = std::move(skills);
}

void RepairHero(CurrentHeroInfo& hero, const HeroData& row) {
    const int top = GetData<DataHero>().GetAllHeroLvData().Size();
    const int level = std::clamp(hero.level, 0, top);
    // A locked hero has the attributes of level 1, because unlocking adds none.
    const CurrentHeroInfo grown(std::max(level, 1), row, false, false, false);
    // Attributes are rebuilt only in these cases; otherwise the stored ones stay, even if the
    // tables now give others. With 30 levels, a hero stored at 32 gets level 30 and its
    // attributes.
    if (hero.level != level || hero.Hp <= 0) {
        Report("hero {0} had a level or attributes that do not exist", row.Id);
        hero.level = level;
        std::tie(hero.Hp, hero.Atk, hero.Def) = std::tie(grown.Hp, grown.Atk, grown.Def);
    }
    // TakeMainHero finds the table row by this field, so it must agree with the roster.
    Correct(hero.heroId, row.Id, "hero {0} had another id", row.Id);
    Correct(hero.quality, grown.quality, "hero {0} had another quality", row.Id);
    Correct(hero.num, std::max(hero.num, 0), "hero {0} had fewer than no cards", row.Id);
    // Uses the level itself, not the one raised to 1 above, so a locked hero's new skills get the
    // level that belongs to 0.
    RepairSkills(hero, CurrentHeroInfo(level, row, false, false, false));
}

// Empties the slots whose hero is unknown, locked or in an earlier slot. Gives the heroes that stay.
std::vector<int> EmptyBadSlots(UserData& record) {
    std::vector<int> equipped;
    for (CurrentHeroSlotInfo& slot : record.currentHeroSlotInfos) {
        HeroSlotState& state = slot.heroSlotState;
        if (state != HeroSlotState::Equipped) {
            // Any state that is neither Equipped nor Free ends as Lock. For Lock itself nothing
            // changes.
            if (state != HeroSlotState::Free) Correct(state, HeroSlotState::Lock, "a slot had an unknown state");
            Correct(slot.heroId, kNoHero, "an empty slot named a hero");
            continue;
        }
        const CurrentHeroInfo* hero = record.currentHeroInfoDic.Find(slot.heroId);
        // The earlier slot wins: with heroes 4, 7 and 4 in three slots, the third is emptied.
        if (hero && hero->level > 0 && std::count(equipped.begin(), equipped.end(), slot.heroId) == 0) {
            equipped.push_back(slot.heroId);
        } else {
            Report("hero {0} could not stay in its slot", slot.heroId);
            slot = {HeroSlotState::Free, kNoHero, slot.isMainHero};
        }
    }
    return equipped;
}

// The first unlocked hero that has no slot; else one taken out of its slot; else the first hero, unlocked for this.
int TakeMainHero(UserData& record, const std::vector<int>& equipped) {
    for (const auto& [id, hero] : record.currentHeroInfoDic)
        if (hero.level > 0 && std::count(equipped.begin(), equipped.end(), id) == 0) return id;
    for (CurrentHeroSlotInfo& slot : record.currentHeroSlotInfos) {
        if (slot.heroSlotState != HeroSlotState::Equipped) continue;
        // The old slot is freed, or the hero would sit in two slots at once.
        slot.heroSlotState = HeroSlotState::Free;
        return std::exchange(slot.heroId, kNoHero);
    }
    // Reached only when no hero is unlocked: no slot is equipped, so the first loop would have
    // returned any unlocked one. It needs a roster that is not empty.
    CurrentHeroInfo& first = record.currentHeroInfoDic.begin()->second;
    // Kept aside because the new CurrentHeroInfo starts with no cards.
    const int cards = first.num;
    first = CurrentHeroInfo(1, *GetData<DataHero>().GetHeroData(first.heroId), false, false, false);
    first.num = cards;
    return first.heroId;
}

// The highest division that is not above this id, or else the first.
const DivisionData& NearestDivision(int id) {
    const auto& divisions = GetData<DataDivision>().GetAllDivisionData();
    // The last match wins, which relies on the table running upwards by id. With divisions 1, 2, 3
    // and 5, id 4 gives 3 and id 0 falls back to 1.
    const DivisionData* nearest = &divisions.begin()->second;
    for (const auto& entry : divisions)
        if (entry.first <= id) nearest = &entry.second;
    return *nearest;
}

void RepairDivision(UserData& record) {
    const DivisionData& division = NearestDivision(record.divisionId);
    // kNotSet is left for start-up. When the division changes, its stamina limit must change with
    // it.
    if (record.divisionId != kNotSet && record.divisionId != division.Id) {
        Report("division {0} does not exist", record.divisionId);
        record.divisionId = division.Id;
        record.StaminaLimit = division.StaminaLimit;
    }
    // A negative NeedStar sets no upper bound. With a NeedStar of 5, 8 stars become 5.
    const int stars = division.NeedStar < 0 ? record.starNum : std::min(record.starNum, division.NeedStar);
    Correct(record.starNum, std::max(stars, 0), "the stars did not fit the division");

    // Must come before the lookup of Stamina below. A count of kCountNotSet there means that
    // start-up has yet to set the stamina, so a limit that is not set is no error then.
    AddMissing(record.rewardItemDataDic, EnumRewardItem::Stamina, division.StaminaLimit, "rewardItemDataDic");
    if (record.StaminaLimit <= 0 && record.rewardItemDataDic.At(EnumRewardItem::Stamina) != kCountNotSet)
        Correct(record.StaminaLimit, division.StaminaLimit, "there was no stamina limit");
}

}  // namespace

void Roster(UserData& record) {
    // An empty tip map is left for start-up. This stands before the return below, so the tips are
    // completed even when the roster is empty.
    if (!record.heroSkillTipDic.IsEmpty())
        for (const auto& entry : GetData<DataSkill>().GetAllSkillData())
            AddMissing(record.heroSkillTipDic, entry.first, false, "heroSkillTipDic");

    auto& roster = record.currentHeroInfoDic;
    if (roster.IsEmpty()) return;
    const auto& rows = GetData<DataHero>().GetAllHeroData();
    // Walks the ids rather than the entries, because heroes are removed on the way.
    for (int id : roster.Keys()) {
        if (const HeroData* row = rows.Find(id)) {
            RepairHero(roster.At(id), *row);
        } else {
            Report("hero {0} does not exist", id);
            roster.Remove(id);
        }
    }
    for (const auto& [id, row] : rows)
        AddMissing(roster, id, CurrentHeroInfo(1, row, false, false, false), "the roster");
}

void SlotsAndAvatar(UserData& record, int mainSlotIndex) {
    constexpr int kSlots = DataPlayer::BattleHeroSlotNum;
    std::vector<CurrentHeroSlotInfo>& slots = record.currentHeroSlotInfos;
    // The lists get their full length first, since the steps below index all five slots.
    Resize(slots, kSlots, {HeroSlotState::Lock, kNoHero}, "currentHeroSlotInfos");
    Resize(record.isPlayUnlockSkeleton1, kSlots, false, "isPlayUnlockSkeleton1");
    Resize(record.isPlayUnlockSkeleton2, kSlots, false, "isPlayUnlockSkeleton2");

    std::vector<int> equipped = EmptyBadSlots(record);
    if (slots.at(mainSlotIndex).heroSlotState != HeroSlotState::Equipped) {
        Report("the main slot was empty");
        // A hero moved from another slot is already in this list and then stands in it twice. That
        // does no harm, as the battle marks only ask whether the count is above 0.
        equipped.push_back(TakeMainHero(record, equipped));
        slots[mainSlotIndex] = {HeroSlotState::Equipped, equipped.back(), true};
    }
    // Runs after the main slot is filled, and leaves exactly one slot with the mark.
    for (int index = 0; index < kSlots; ++index)
        Correct(slots[index].isMainHero, index == mainSlotIndex, "slot {0} had the wrong main mark", index + 1);
    for (auto& [id, hero] : record.currentHeroInfoDic)
        Correct(hero.isBattle, std::count(equipped.begin(), equipped.end(), id) > 0,
                "hero {0} had the wrong battle mark", id);

    if (!record.currentHeroInfoDic.Contains(record.currentUseHeroAvatarId))
        Correct(record.currentUseHeroAvatarId, record.currentHeroInfoDic.begin()->first, "the avatar does not exist");
}

void Progress(UserData& record) {
    RepairDivision(record);
    for (EnumRewardItem item : {EnumRewardItem::Coin, EnumRewardItem::Diamond, EnumRewardItem::AdTicket})
        AddMissing(record.rewardItemDataDic, item, 0, "rewardItemDataDic");
    // Only the Hero feature is added as open, the same as in a new record.
    for (EnumUnlock feature : EnumValues<EnumUnlock>())
        AddMissing(record.functionUnlockDic, feature, feature == EnumUnlock::Hero, "functionUnlockDic");
    if (record.lastRecoverStaminaDate < 0)
        Correct(record.lastRecoverStaminaDate, TimeUtility::GetCurrentTimeStamp(), "stamina recovery had no start");

    constexpr std::size_t kWaysToRefill = 2;
    // Without a date, the stamina popup hands out a day's refills afresh.
    if (record.getStaminaCount.size() < kWaysToRefill) record.currentStaminaDate = {};
    // Must follow the test above, which would no longer see a short list. A longer list is cut to
    // two and keeps its date.
    Resize(record.getStaminaCount, kWaysToRefill, kCountNotSet, "getStaminaCount");
}

}  // namespace Orvane::RecordRepair
