#pragma once

#include <span>

#include "platform/skeleton/animation_state.h"

namespace Orvane {

// Fills `pose`, by slot, from the entries' curves. A slot follows the last entry that moves it.
void ComputePose(const SkeletonData& data, std::span<const TrackEntry> entries, std::span<PosedSlot> pose);

// Works out the frames and the bounds of every animation.
void BakePoses(SkeletonData& data);

}  // namespace Orvane
