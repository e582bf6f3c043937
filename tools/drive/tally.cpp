/*
 * Follows a battle through repeated calls of Watch and sums it up as one line of JSON. A run
 * begins when a battle outside the tutorial is seen in progress, gathers figures for each army
 * while it lasts, and ends with Finish, which replaces the last summary. An army that has gone
 * from the level is known just by what Observe stored earlier, so falls are worked out from those
 * figures. Times count in seconds from the start of the run.
 */
#include "drive/tally.h"

#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "drive/autoplay.h"
#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/engine.h"
#include "platform/framework/procedures.h"

namespace Orvane::Drive {
namespace {

// Armies whose edges are this close have met.
constexpr float kContactGap = 1;
// An army that has had nothing to fight for so long, and falls in the poison, has fallen to the poison alone.
constexpr double kSecondsOutOfFight = 3;

std::string SecondsOrNull(std::optional<double> seconds) {
    return seconds ? Format("{0:.1f}", *seconds) : std::string("null");
}

int SoldiersOf(const Side& side) {
    int soldiers = 0;
    for (const auto& [campId, camp] : side.Camps) soldiers += camp->Units.Size();
    return soldiers;
}

bool IsAnyHeroInPoison(const Side& side) {
    for (const auto& [campId, camp] : side.Camps)
        if (const EntityUnitLogicBase* hero = camp->Hero(); hero && hero->isInDrug) return true;
    return false;
}

int ArmiesIn(const LevelControl& level) {
    int armies = 0;
    for (const auto& [id, side] : level.dicSides) armies += !side->IsMonster;
    return armies;
}

}  // namespace

void Tally::Watch() {
    // A script that only looks at content has no game to watch.
    const LevelControl* level = FindService<Procedures>() ? FindLevel() : nullptr;
    const bool battling = level && level->State() == BattleState::Battling && !level->IsTutorial();
    if (battling && !running_) Begin();
    if (!running_) return;
    // The level went away in mid-battle: the run is dropped, and the summary of an earlier battle
    // stays.
    if (!level) {
        running_ = false;
        return;
    }
    // Has to come before Finish, which takes every army without a place for a survivor.
    NoteFallen(*level);
    if (battling)
        Observe(*level);
    else
        Finish(*level);
}

void Tally::Begin() {
    running_ = true;
    start_ = Time::Elapsed();
    contact_ = playerContact_ = playerFell_ = std::nullopt;
    armies_.clear();
    campHeroes_.clear();
}

void Tally::Observe(const LevelControl& level) {
    const double now = Time::Elapsed() - start_;
    if (!level.battleBaseDataDic.IsEmpty()) map_ = level.battleBaseDataDic.begin()->second->mapId;
    for (const auto& [id, side] : level.dicSides) {
        if (side->IsMonster || !side->MainHero()) continue;
        Army& army = armies_[id];
        // Set at first sight and kept, whatever becomes of the side later.
        if (!army.mainHero) {
            army.mainHero = side->FindCamp(side->MainCampId)->CampHeroDataId;
            army.isPlayer = !side->IsAI;
        }
        army.soldiers = SoldiersOf(*side);
        army.peak = std::max(army.peak, army.soldiers);
        army.inPoison = IsAnyHeroInPoison(*side);
        if (side->IsInbattling) army.lastFight = now;
        // An entry that exists is not overwritten, so a camp stays with the hero and the owner it
        // was first seen with.
        for (const auto& [campId, camp] : side->Camps)
            campHeroes_.emplace(campId, Hero{camp->CampHeroDataId, army.isPlayer});
    }
    NoteContacts(level);
}

void Tally::NoteContacts(const LevelControl& level) {
    if (contact_ && playerContact_) return;
    const double now = Time::Elapsed() - start_;
    for (const auto& [id, side] : level.dicSides) {
        if (side->IsMonster || !side->MainHero()) continue;
        for (const auto& [otherId, other] : level.dicSides) {
            if (otherId <= id || other->IsMonster || !other->MainHero()) continue;
            // Centres 10 apart with radii of 5 and 4.5 leave a gap of 0.5, which is contact;
            // armies that overlap give a negative one.
            const float gap = Distance(*side->GetSideCenter(), *other->GetSideCenter()) - side->GetSideRadius() -
                              other->GetSideRadius();
            if (gap > kContactGap) continue;
            if (!contact_) contact_ = now;
            if (!playerContact_ && (!side->IsAI || !other->IsAI)) playerContact_ = now;
        }
    }
}

// A known army that the level no longer holds has fallen, and its place is one below those still
// there. If two of eight go between two calls, six remain and both take place 7.
void Tally::NoteFallen(const LevelControl& level) {
    const double now = Time::Elapsed() - start_;
    const int alive = ArmiesIn(level);
    for (auto& [id, army] : armies_) {
        if (army.place || level.FindSide(id)) continue;
        army.place = alive + 1;
        if (army.isPlayer) playerFell_ = now;
        // The poison and the last fight are as last observed, since the side itself is gone by
        // now.
        army.poisoned = !army.isPlayer && army.inPoison && now - army.lastFight > kSecondsOutOfFight;
    }
}

void Tally::Finish(const LevelControl& level) {
    running_ = false;
    const int survivors = ArmiesIn(level);
    // The winner's soldiers start below zero, so that a survivor with none left can still be the
    // winner.
    int place = 0, fallen = 0, poisoned = 0, playerPeak = 0, winnerPeak = 0, winnerSoldiers = -1;
    bool playerStands = false;
    for (auto& [id, army] : armies_) {
        if (!army.place) {
            playerStands |= army.isPlayer;
            // A lone survivor gets place 1; when three still stand, all three share place 3.
            army.place = survivors;
            if (army.soldiers > winnerSoldiers)
                std::tie(winnerSoldiers, winnerPeak) = std::pair(army.soldiers, army.peak);
        } else {
            ++fallen;
            poisoned += army.poisoned;
        }
        if (army.isPlayer) std::tie(place, playerPeak) = std::pair(army.place, army.peak);
    }

    // A match that ended with the player's fall, while more than one army stood, has no winner yet.
    const std::string winner = playerStands || survivors == 1 ? std::to_string(winnerPeak) : "null";
    // A fate holds the main hero, place and peak of an army; a rage entry holds a camp's hero, the
    // skills it fired, and 1 if it is the player's.
    std::string fates, rage;
    for (const auto& [id, army] : armies_)
        fates += Format("{0}[{1}, {2}, {3}]", fates.empty() ? "" : ", ", army.mainHero, army.place, army.peak);
    for (const auto& [campId, hero] : campHeroes_)
        rage += Format("{0}[{1}, {2}, {3}]", rage.empty() ? "" : ", ", hero.row, level.rageSkillsFired.ValueOr(campId),
                       hero.isPlayer ? 1 : 0);
    // Doubled braces print as single ones. The line break at the end makes it a whole line, as a
    // Printer expects.
    lastBattle_ = Format(
        "{{\"place\": {0}, \"armies\": {1}, \"seconds\": {2:.1f}, \"contact\": {3}, \"player_contact\": {4}, "
        "\"winner_peak\": {5}, \"player_peak\": {6}, \"fallen\": {7}, \"poisoned\": {8}, \"fates\": [{9}], "
        "\"rage\": [{10}], \"map\": {11}, \"player_fell\": {12}}}\n",
        place, armies_.size(), Time::Elapsed() - start_, SecondsOrNull(contact_), SecondsOrNull(playerContact_), winner,
        playerPeak, fallen, poisoned, fates, rage, map_, SecondsOrNull(playerFell_));
}

}  // namespace Orvane::Drive
