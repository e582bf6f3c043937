#pragma once

// The ids that a battle gives a meaning to.
namespace Orvane {

// No entity, side, camp or formation slot.
inline constexpr int kNoId = -1;

inline constexpr int kMonsterSideId = 0;
// The armies are numbered in steps of this, the player's first; the multiple chooses the army's colour.
inline constexpr int kSideIdStep = 10000;
inline constexpr int kPlayerSideId = kSideIdStep;

inline constexpr int kArmySkillId = 202;
inline constexpr int kArmySkillBuffId = 300202;

constexpr int CampIdOf(int armsId, int heroDataId) { return armsId + heroDataId + 1000; }

}  // namespace Orvane
