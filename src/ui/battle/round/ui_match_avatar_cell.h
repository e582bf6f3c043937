#pragma once

#include "ui/common/cell.h"

namespace Orvane {

class BattleBaseData;

// One army's place in the matchmaking: empty, then loading, then its avatar and name.
class UIMatchAvatarCell final : public UIOneShowCell {
public:
    void ConfigureCell() { ShowLook(Look::Empty); }
    void PlayerLoading() { ShowLook(Look::Loading); }
    // Loads for a moment, then shows the participant and fires MatchPlayerLoadFinishEventArgs.
    void PlayerEntering(const BattleBaseData& participant, bool isPlayerSelf);

private:
    enum class Look { Empty, Loading, Arrived };

    void ShowLook(Look look);
    void ShowAvatar(const BattleBaseData& participant, bool isPlayerSelf);
};

}  // namespace Orvane
