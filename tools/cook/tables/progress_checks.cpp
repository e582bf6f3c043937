/*
 * Checks the tables behind a player's progress: reward items, the ladder of divisions, the robots
 * met in each division and the unlock function. CheckLadder walks the divisions from the bottom up
 * and carries the previous row and the number of open slots along, because most of its rules
 * compare a division with those below it. RewardFault returns its finding as text instead of
 * throwing, which lets the caller pick the row to blame. The config is needed only for the robots'
 * quality weights.
 */
#include "cook/tables/content_checks.h"
#include "data/player/data_player.h"
#include "data/tables/battle_views.h"
#include "data/tables/hero_views.h"
#include "data/tables/progress_views.h"
#include "platform/framework/config.h"

namespace Orvane::Cook {
namespace {

// Both ends are included, and the test relies on the enumerators between them having consecutive
// numbers.
bool IsBetween(int id, EnumRewardItem first, EnumRewardItem last) {
    return id >= static_cast<int>(first) && id <= static_cast<int>(last);
}

void CheckRewardItem(const TableSet& tables, const DRRewardItem& row) {
    // The type decides which ids are allowed: counted items and random heroes each have their own
    // range, and hero cards are not held to a range here.
    if (RewardType::IsCounted(row.Type))
        tables.Require(row, IsBetween(row.Id, EnumRewardItem::Coin, EnumRewardItem::AdTicket),
                       "a counted item's id must be from 1 to 4");
    else if (row.Type == RewardType::kRandomHeroCards)
        tables.Require(row, IsBetween(row.Id, EnumRewardItem::RandomGreenHero, EnumRewardItem::RandomRedHero),
                       "a random hero's id must be from 6 to 10");
    else
        tables.Require(row, row.Type == RewardType::kHeroCards, "there is no such Type");
}

// A robot brings one hero for each open slot, and no hero twice.
void CheckRobots(const TableSet& tables, const DRRobotInfo& row, const Config& config, int slots) {
    // The view combines the row with the weights from the config, so a change to either can make
    // this check fail.
    const auto robots = ViewOf<RobotInfoData>(tables, row, config.GetString("robot_quality_weight"));
    int heroes = 0;
    // Contains gives a bool that is added as 0 or 1, which counts the heroes whose quality this
    // robot can draw.
    for (const DRHero* hero : tables.Rows<DRHero>())
        heroes += robots.robotHeroRandomDic.Contains(HeroData(*hero).Quality);
    // A robot cannot bring more different heroes than exist: with 5 slots and 3 heroes in the
    // table, 3 are enough.
    const int needed = std::min(slots, static_cast<int>(tables.Rows<DRHero>().size()));
    tables.Require(row, heroes >= needed, Format("these qualities have too few heroes to fill {0} slots", slots));
    for (const auto& entry : robots.robotHeroRandomDic) {
        tables.Require(row, entry.second.weight > 0, "each quality needs a weight above 0");
        // The lowest level of each quality must be a real row of the hero level table.
        tables.Follow<DRHeroLv>(row, entry.second.minLevel);
    }
}

void CheckLadder(const TableSet& tables, const Config& config) {
    const std::vector<const DRDivision*> ladder = tables.Rows<DRDivision>();
    if (ladder.empty()) tables.Fail(DRDivision::kTable, "there must be a division");
    // Null only while the first row is checked, which therefore has no predecessor to match.
    const DRDivision* below = nullptr;
    // Runs on across divisions, so at each row it is the number of slots opened by this division
    // and all those below it.
    int slots = 0;
    for (const DRDivision* row : ladder) {
        const auto division = ViewOf<DivisionData>(tables, *row);
        tables.Require(*row, below ? row->Id == below->Id + 1 : row->Id >= 0,
                       "ids must be consecutive, and not negative");
        // The last row in the file is the top. A ladder of one division is its own top and needs
        // -1.
        if (row == ladder.back())
            tables.Require(*row, row->NeedStar == -1, "the top division's NeedStar must be -1");
        else
            tables.Require(*row, row->NeedStar == 5 || (row->NeedStar == 3 && (!below || below->NeedStar == 3)),
                           "NeedStar must be 3 or 5, and never 3 after 5");
        tables.Require(*row, row->Stamina > 0 && row->Stamina <= row->StaminaLimit,
                       "Stamina must be from 1 to StaminaLimit");

        // Each listed slot must be the next unopened one. If the first division lists 1 and 2, the
        // next may list 3 or nothing; listing 2 again is compared with 3 and fails.
        for (int slot : division.SlotUnlock)
            tables.Require(*row, slot == ++slots && slot <= DataPlayer::BattleHeroSlotNum,
                           "slots must open in order, from 1 to 5");
        tables.Require(*row, slots > 0, "the first division must open a slot");
        for (int mapId : division.Map) tables.Follow<DRMap>(*row, mapId);
        for (const RewardItemInfo& line : division.BattleAward)
            if (const auto fault = RewardFault(tables, line)) tables.Fail(*row, *fault);
        // A division and its robot row share one id. The slots of this division must already be
        // counted, since the robot has to fill them too.
        CheckRobots(tables, tables.Follow<DRRobotInfo>(*row, row->Id), config, slots);
        below = row;
    }
}

}  // namespace

// Whether a random-hero item has heroes to draw from. The five items stand in the order of the five qualities.
bool HasHeroesToDraw(const TableSet& tables, const DRRewardItem& item) {
    // The item's distance from the first random-hero item is also the quality's distance from
    // Uncommon: id 6 gives step 0, and id 8 gives step 2, the third quality.
    const int step = item.Id - static_cast<int>(EnumRewardItem::RandomGreenHero);
    for (const DRHero* hero : tables.Rows<DRHero>())
        if (static_cast<int>(HeroData(*hero).Quality) == static_cast<int>(HeroQuality::Uncommon) + step) return true;
    return false;
}

// Returns the first fault found, or nothing when the reward can be paid. The order matters: the
// single matching row must be certain before it is read from the list, and the hero checks come
// before the more general ones.
std::optional<std::string> RewardFault(const TableSet& tables, const RewardItemInfo& line) {
    std::vector<const DRRewardItem*> rows;
    for (const DRRewardItem* row : tables.Rows<DRRewardItem>())
        if (RewardItemData(*row).Matches(line.type, line.subId)) rows.push_back(row);
    const std::string reward = Format("the reward {0}_{1}_{2}", line.type, line.subId, line.num);
    // Two matches are refused as well as none, because the reward would not point to one definite
    // item.
    if (rows.size() != 1) return Format("{0} finds {1} rows of RewardItem, not one", reward, rows.size());
    // For hero cards the sub id is the id of a hero.
    if (line.type == RewardType::kHeroCards && !tables.Find<DRHero>(line.subId)) return reward + " names no hero";
    const DRRewardItem& item = *rows.front();
    const bool isRandomHero =
        line.type == RewardType::kRandomHeroCards &&
        IsBetween(item.Id, EnumRewardItem::RandomGreenHero, EnumRewardItem::RandomRedHero);
    if (isRandomHero && !HasHeroesToDraw(tables, item)) return reward + " draws from a quality without heroes";
    if (line.type != RewardType::kHeroCards && !RewardType::MatchesSubId(line.type))
        return reward + " is of a type that the game logs as abnormal";
    if (line.num <= 0) return reward + " pays nothing";
    return std::nullopt;
}

void CheckProgressTables(const TableSet& tables, const Config& config) {
    for (const DRRewardItem* row : tables.Rows<DRRewardItem>()) CheckRewardItem(tables, *row);
    CheckLadder(tables, config);
    // The opposite direction of the link followed in CheckLadder; together they leave no division
    // without robots and no robot row without a division.
    for (const DRRobotInfo* row : tables.Rows<DRRobotInfo>()) tables.Follow<DRDivision>(*row, row->Id);
    const int upgrades = static_cast<int>(EnumFunction::Upgrade_Unlock);
    if (!tables.Find<DRFunction>(upgrades))
        tables.Fail(DRFunction::kTable, Format("the unlock reward needs row {0}", upgrades));
}

}  // namespace Orvane::Cook
