#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/widgets/layout.h"

namespace Orvane {

class UIBattlePositionCell;

// On the HUD's marker frame, after the markers have been refreshed: keeps those that are shown from covering one
// another. Each stays where its refresh put it when that is free, else slides along its edge just far enough, but no
// farther than three times its own length, so that it still points about the right way; without such room it is hidden
// for that frame. The markers of nearer points go first, and two that are about as near keep the order of the frame
// before, so that they do not swap places back and forth. Nothing is allocated once its buffers have grown.
class EdgeMarkers final : public LayoutRule {
public:
    void Arrange() override;

private:
    void Order();
    // Where along its edge the marker is free, as its centre's distance along that edge; false when nowhere near.
    bool FindRoom(const UIBattlePositionCell& marker, float& along) const;

    std::vector<UIBattlePositionCell*> markers_;
    std::vector<Rect> taken_;
};

}  // namespace Orvane
