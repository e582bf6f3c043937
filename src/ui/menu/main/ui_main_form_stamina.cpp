/*
 * Recovers stamina with time, both for the time the game was away and while it runs. On opening,
 * the seconds since the saved date are turned into whole points and a remaining countdown; after
 * that OnUpdate counts seconds, and StaminaAutoRefreshCountDown adds a point whenever the
 * countdown runs out. Both paths stop at the limit and move the saved date when they give points,
 * so that the same time is not paid twice.
 */
#include <algorithm>
#include <limits>

#include "core/util/int_string_utility.h"
#include "core/util/time_utility.h"
#include "data/player/data_player.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/widgets/label.h"
#include "ui/menu/main/ui_main_form.h"

namespace Orvane {

// Bought stamina may lie above the limit, and 35 of 30 is full too.
bool UIMainForm::IsStaminaFull() const {
    const UserData& record = dataPlayer->userData;
    return record.rewardItemDataDic.ValueOr(EnumRewardItem::Stamina) >= record.StaminaLimit;
}

void UIMainForm::OnOpenCalculateRecoverStamina() {
    UserData& record = dataPlayer->userData;
    if (!IsStaminaFull()) {
        const std::int64_t now = TimeUtility::GetCurrentTimeStamp();
        // A clock that was set back earns nothing, and takes nothing away.
        const std::int64_t elapsed = now - std::min(std::max<std::int64_t>(record.lastRecoverStaminaDate, 0), now);
        const int points =
            static_cast<int>(std::min<std::int64_t>(elapsed / staminaRecoveryTime, std::numeric_limits<int>::max()));
        std::int64_t& stamina = record.rewardItemDataDic[EnumRewardItem::Stamina];
        // With 28 of 30 and 5 points the sum is 33, so stamina becomes 30. It was below the limit
        // on entry, so this takes none away.
        if (stamina + points >= record.StaminaLimit)
            stamina = record.StaminaLimit;
        else if (points > 0)
            dataPlayer->AddRewardItem(EnumRewardItem::Stamina, points, true);
        // Without a whole point the date stays, so short visits add up.
        if (points > 0) record.lastRecoverStaminaDate = now;
        // With a period of 600 seconds, 1500 elapsed give 2 points, and 600 - 300 = 300 seconds
        // remain until the next.
        staminaRecoveryTimer = staminaRecoveryTime - static_cast<int>(elapsed % staminaRecoveryTime);
        Log::Info("totalSeconds:{0}, cd:{1}, recoverStaminaNum:{2}", elapsed, staminaRecoveryTime, points);
    }
    wasStaminaFull_ = IsStaminaFull();
    dataPlayer->SaveData();
}

void UIMainForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    const bool isFull = IsStaminaFull();
    const bool wasFull = std::exchange(wasStaminaFull_, isFull);
    if (isFull) return;
    if (wasFull) {
        // Time spent at the limit earns nothing; otherwise a restart would refill what has just been spent.
        dataPlayer->userData.lastRecoverStaminaDate = TimeUtility::GetCurrentTimeStamp();
        dataPlayer->SaveData();
    }
    time += elapseSeconds;
    if (time < 1) return;
    // Keeps the rest: a frame of 2.5 seconds leaves at least 1.5, and the next update steps again.
    time -= 1;
    StaminaAutoRefreshCountDown();
}

void UIMainForm::StaminaAutoRefreshCountDown() {
    if (IsStaminaFull()) return;
    if (--staminaRecoveryTimer <= 0) {
        dataPlayer->AddRewardItem(EnumRewardItem::Stamina, 1, true);
        // Moves the date along with the point, or the next opening would pay for this time again.
        dataPlayer->userData.lastRecoverStaminaDate = TimeUtility::GetCurrentTimeStamp();
        staminaRecoveryTimer = staminaRecoveryTime;
        dataPlayer->SaveData();
    }
    staminaRecoverTimeText->SetText(TimeUtility::FormatDownTime3(staminaRecoveryTimer));
}

void UIMainForm::RefreshItemText() {
    const UserData& record = dataPlayer->userData;
    const auto amount = [&record](EnumRewardItem item) {
        return IntStringUtility::IntToString2(record.rewardItemDataDic.ValueOr(item));
    };
    staminaNumText->SetText(Format("{0}/{1}", amount(EnumRewardItem::Stamina), record.StaminaLimit));
    cionNumText->SetText(amount(EnumRewardItem::Coin));
    diamondNumText->SetText(amount(EnumRewardItem::Diamond));
    adTicketNumText->SetText(amount(EnumRewardItem::AdTicket));
    staminaRecoverTimeText->SetText(TimeUtility::FormatDownTime3(staminaRecoveryTimer));
    staminaRecoverTimeText->Object().SetActive(!IsStaminaFull());
}

}  // namespace Orvane
