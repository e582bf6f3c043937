#pragma once

#include "platform/engine/component.h"

namespace Orvane {

class SkeletonGraphic;

// One star of a division's row. It stands lit or unlit, or is gained or lost after a short delay. Hiding it, or
// configuring it anew, cancels what it was about to do.
class UIBattleDivisionStarCell final : public Component {
public:
    static constexpr float delayedTimer = 0.5f;

    // When its animation ends, a star that brings a division change fires DivisionChangeEventArgs, and any other last
    // star ShowRewardCellEventArgs.
    void ConfigureCell(bool isShowStarIcon, bool isShowStarAni, bool isDivisionChange, bool isLastStar);
    // Not implemented: always throws.
    [[noreturn]] void ConfigureCell(bool isShowStarIcon, bool isShowStarAni, bool isDivisionChange);
    void Pose(bool lit) { ConfigureCell(lit, false, false, false); }

    bool IsLit() const { return isShowStarIcon; }

private:
    void OnCreate() override;
    void OnDisable() override { pending_.RenewRefs(); }
    void Animate(bool isDivisionChange, bool isLastStar);

    SkeletonGraphic* starSkeleton = nullptr;
    bool isShowStarIcon = false;
    Lifetime pending_;
};

}  // namespace Orvane
