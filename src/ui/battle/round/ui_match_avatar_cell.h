#pragma once

#include "ui/common/cell.h"

namespace Orvane {

class BattleBaseData;

// One army's place in the matchmaking: empty, then loading, then its avatar and name.
class UIMatchAvatarCell final : public UICell {
public:
    void ConfigureCell() { ShowLook(Look::Empty); }
    void PlayerLoading() { ShowLook(Look::Loading); }
    // Loads for a moment, then shows the participant and fires MatchPlayerLoadFinishEventArgs.
    void PlayerEntering(const BattleBaseData& participant, bool isPlayerSelf);

private:
    enum class Look { Empty, Loading, Arrived };

    void OnDisable() override;
    void ShowLook(Look look);
    void ShowAvatar(const BattleBaseData& participant, bool isPlayerSelf);

    Lifetime arrival_;
};

}  // namespace Orvane
