/*
 * Shows a star either as a still pose or as a delayed gain or loss that ends in an event.
 * ConfigureCell first renews pending_, and both the delay and the animation's end callback hang on
 * that lifetime, so renewing it drops whatever was still under way.
 */
#include "ui/battle/round/ui_battle_division_star_cell.h"

#include <stdexcept>

#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "platform/tween/tween.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/feedback.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleDivisionStarCell);

void UIBattleDivisionStarCell::OnCreate() {
    starSkeleton = Object().Require<UIBehavior>().FindSkeletonUI("starSkeleton");
}

void UIBattleDivisionStarCell::ConfigureCell(bool lit, bool isShowStarAni, bool isDivisionChange, bool isLastStar) {
    // Must come first, or an Animate queued by an earlier call would play over the new state.
    pending_.RenewRefs();
    isShowStarIcon = lit;
    if (isShowStarAni)
        Tween::After(pending_, delayedTimer, [=, this] { Animate(isDivisionChange, isLastStar); });
    else
        starSkeleton->Play(lit ? "up_idle" : "down_idle");
}

void UIBattleDivisionStarCell::ConfigureCell(bool, bool, bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void UIBattleDivisionStarCell::Animate(bool isDivisionChange, bool isLastStar) {
    PlayUiSound(isShowStarIcon ? EnumSound::Sound_UI_StarUp : EnumSound::Sound_UI_StarDown);
    starSkeleton->Play(isShowStarIcon ? "up_star" : "down_star").OnComplete(pending_, [=, this](const TrackEntry&) {
        // A division change takes precedence, so a last star that also changes the division fires
        // only that event. A star with neither flag ends silently.
        if (isDivisionChange)
            GameEntry::Event().Fire<DivisionChangeEventArgs>(isShowStarIcon);
        else if (isLastStar)
            GameEntry::Event().Fire<ShowRewardCellEventArgs>(isShowStarIcon);
    });
}

}  // namespace Orvane
