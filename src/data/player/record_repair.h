#pragma once

#include "data/player/user_data.h"

// Makes a stored record fit today's tables, keeping all that is valid and warning of each change. What start-up has yet
// to fill in (an empty roster, slot list or tip map, a value that is not set) is left for it.
namespace Orvane::RecordRepair {

// Heroes and skills that are gone or have been added, and levels that do not exist.
void Roster(UserData& record);
// After this there are five slots, each hero is in one at most, and the main slot has an unlocked hero. The roster must
// not be empty.
void SlotsAndAvatar(UserData& record, int mainSlotIndex);
// The division with its stars and stamina limit, missing counts and missing flags.
void Progress(UserData& record);

}  // namespace Orvane::RecordRepair
