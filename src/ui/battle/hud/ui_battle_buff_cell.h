#pragma once

#include "ui/common/cell.h"

namespace Orvane {

struct BattleBuffData;

// The icon of one buff of the player's army. It counts down in whole seconds of frame time, and then removes itself.
class UIBattleBuffCell final : public UICell {
public:
    void ConfigureCell(int buffId);
    // Starts the countdown again.
    void RefreshBuffTime();
    int BuffId() const { return buffId_; }

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnDestroy() override;
    void ShowSecondsLeft(int seconds);

    Image* buffIcon = nullptr;
    Label* buffLastTimeText = nullptr;
    const BattleBuffData* battleBuffData = nullptr;
    int buffLastTime = -1;
    int buffId_ = 0;
    float time = 0;  // since the count last dropped
};

}  // namespace Orvane
