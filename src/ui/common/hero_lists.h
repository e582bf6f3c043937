#pragma once

#include <vector>

// The player's heroes, as ids in the orders that the menus show them in.
namespace Orvane::HeroLists {

// In slot order.
std::vector<int> Equipped();
// The equipped ones, then the rest by quality, level and id, the highest first.
std::vector<int> Owned();
// Those with cards before those without, then by id, the highest first.
std::vector<int> LockedByCards();
// By quality, then by id, the highest first.
std::vector<int> LockedByQuality();

// Opens the detail popup on that hero, with the list to page through.
void OpenDetail(const std::vector<int>& heroIds, int heroId, bool isUnlock);

}  // namespace Orvane::HeroLists
