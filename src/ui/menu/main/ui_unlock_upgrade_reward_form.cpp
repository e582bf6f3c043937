/*
 * Pays out the reward for the upgrade unlock when its button is tapped, then sends icons flying
 * while a counter climbs to the new total. The record is changed and saved first, because the
 * animation takes its final figure from the coins already in it.
 */
#include "ui/menu/main/ui_unlock_upgrade_reward_form.h"

#include <cmath>

#include "core/game_entry.h"
#include "core/localization/localization_text.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_extension.h"
#include "data/managers/data_function.h"
#include "data/player/data_player.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace Orvane {
namespace {

constexpr int kFlyingCoins = 100, kFlyingIcons = 6;
constexpr std::pair<std::string_view, int> kWords[] = {{"title_text", 129}, {"describe", 130}, {"claim_text", 131}};

// Counts up to the record's coins as the icons arrive.
struct CoinTally {
    // Called once for each step of the count. For 100 coins on 6 icons a step is 17, so five steps
    // make 85, and the sixth would make 102 and is held at the record's total.
    void operator()() {
        lastItemCount += static_cast<float>(itemCountEveryFly);
        if (lastItemCount.f >= nowItemCount.f || itemCountEveryFly <= 0) lastItemCount = nowItemCount;
    }

    double itemCountEveryFly = 0;
    BIorF nowItemCount, lastItemCount;
};

}  // namespace

ORVANE_COMPONENT(UIUnlockUIBattleUpgradeRewardForm);

void UIUnlockUIBattleUpgradeRewardForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    Object().Require<UIBehavior>().FindButton("claim_btn")->onClick.Add(this, [this] { OnClaimBtnClick(); });
    RefreshLocalization();
}

void UIUnlockUIBattleUpgradeRewardForm::RefreshLocalization() {
    for (const auto& [name, wordId] : kWords) {
        Label* label = Object().Require<UIBehavior>().FindRichText(name);
        label->SetText(WordTable::GetText(wordId));
        LocalizationText::UpdateLocalTextUI(label);
    }
}

void UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick() {
    DataPlayer& player = GetData<DataPlayer>();
    // Sets the mark and learns in the same step whether it was set before, so a second claim adds
    // no coins.
    const bool wasClaimed = std::exchange(player.userData.unlockRewardInfo[EnumFunction::Upgrade_Unlock], true);
    // The pointer can be null, and then the claim is still marked and saved, but no coins are
    // added.
    const FunctionData* function =
        GetData<DataFunction>().GetFunctionData(static_cast<int>(EnumFunction::Upgrade_Unlock));
    if (!wasClaimed && function && function->RewardValue > 0)
        player.AddRewardItem(EnumRewardItem::Coin, function->RewardValue, true);
    // One save after both changes puts the mark and the coins in the record together.
    player.SaveData();
    PlayFlyCoinAnim(kFlyingCoins, kFlyingIcons, UIItemsFlyParam::ItemType::COIN);
    Close();
}

void UIUnlockUIBattleUpgradeRewardForm::PlayFlyCoinAnim(int deltaItemCount, int flyItemCount,
                                                        UIItemsFlyParam::ItemType itemType) {
    const BIorF& coins = GetData<DataPlayer>().userData.coinNum;
    // The division is done in double and rounded up. In whole numbers 100 / 6 would be 16, and six
    // icons would bring 96, short of the total. The tally holds copies of the figures, so it does
    // not refer to the record while the icons fly.
    const CoinTally tally{std::ceil(static_cast<double>(deltaItemCount) / flyItemCount), coins,
                          coins - BIorF(deltaItemCount)};
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIItemsFlyForm,
                            UIItemsFlyParam::Create(itemType, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack,
                                                    flyItemCount, tally, std::vector<Vector3>(1)));
}

}  // namespace Orvane
