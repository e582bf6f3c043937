/*
 * Gives stamina in return for an ad, a ticket or diamonds, with one daily count for ads and
 * tickets together and another for diamonds. Opening renews the counts on a new day before drawing
 * them. A purchase checks the count, takes the payment and ends in Deliver, which uses up one
 * count, adds the stamina and saves. Counts and balances live in the player's record, so an ad
 * that ends late works on the current figures.
 */
#include "ui/menu/main/ui_main_buy_stamina_popup_form.h"

#include "core/assets/asset_caches.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "core/util/time_utility.h"
#include "data/player/data_player.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/framework/config.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "services/ads/ad_utility.h"
#include "ui/common/feedback.h"

namespace Orvane {
namespace {

// Places in the record's list of uses left.
enum Offer { kByAd, kByDiamonds };

// A reference into the record, so Deliver can lower the count in place. Offer is the index, so its
// order must match the list built in ResetGetStaminaCountData: ads first, diamonds second.
int& UsesLeft(Offer offer) { return GetData<DataPlayer>().userData.getStaminaCount.at(offer); }
std::int64_t Owned(EnumRewardItem item) { return GetData<DataPlayer>().userData.rewardItemDataDic.ValueOr(item); }

void ToastNoUsesLeft() { ShowToast("Insufficient remaining trips"); }

void Deliver(Offer offer, int stamina) {
    // Callers have made sure that a use is left and have taken any payment. Saving comes last so
    // that it covers the payment, the count and the stamina.
    --UsesLeft(offer);
    DataPlayer& player = GetData<DataPlayer>();
    player.AddRewardItem(EnumRewardItem::Stamina, stamina, true);
    player.SaveData();
}

void RefreshRemainCount(Label& label, int count) {
    // Zero is valid and shown in red; a negative count is logged and leaves the old text.
    if (count < 0) return Log::Error("MyError: 错误的剩余刷新次数");
    label.SetText(Format("Today's remaining counts: <color={0}>{1}</color>", count > 0 ? "#05BC28" : "red", count));
}

}  // namespace

ORVANE_COMPONENT(UIMainBuyStaminaPopupForm);

void UIMainBuyStaminaPopupForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    _uiBehavior = &Object().Require<UIBehavior>();
    adRemainCountText = _uiBehavior->FindRichText("adRemainCountText");
    diamondRemainCountText = _uiBehavior->FindRichText("diamondRemainCountText");
    currencyNumText = _uiBehavior->FindRichText("currencyNumText");
    adIcon = _uiBehavior->FindImage("adIcon");
    dataPlayer = &GetData<DataPlayer>();
    adStaminaNum = GameEntry::Config().GetInt("power_ad");
    diamondStaminaNum = GameEntry::Config().GetInt("power_buy");
    currencyNum = GameEntry::Config().GetInt("power_cost");
}

void UIMainBuyStaminaPopupForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    _uiBehavior->FindRichText("adStaminaNumText")->SetText(Format("X{0}", adStaminaNum));
    _uiBehavior->FindRichText("diamondStaminaNumText")->SetText(Format("X{0}", diamondStaminaNum));
    currencyNumText->SetText(Format("X{0}", currencyNum));
    // Must precede RefreshUI, or the first opening of a day would show the previous day's counts.
    ResetGetStaminaCountData();
    RefreshUI();
    OnTap(*_uiBehavior->FindButton("adBtn"), this, &UIMainBuyStaminaPopupForm::OnAdBtnClick);
    OnTap(*_uiBehavior->FindButton("purchaseBtn"), this, &UIMainBuyStaminaPopupForm::OnPurechaseBtnClick);
    OnTap(*_uiBehavior->FindButton("closeBtn"), this, [this] { Close(); });
}

void UIMainBuyStaminaPopupForm::ResetGetStaminaCountData() {
    UserData& record = dataPlayer->userData;
    const DateTime now = TimeUtility::GetNetNow();
    // Compares days, not hours: from 23:50 to 00:10 the counts are renewed, from 00:10 to 23:50
    // they are not. A clock that has gone back renews nothing.
    if (now.Date() <= record.currentStaminaDate.Date()) return;
    // Overwrites the counts, so unused ones do not carry over.
    record.getStaminaCount = {GameEntry::Config().GetInt("power_ad_limit"),
                              GameEntry::Config().GetInt("power_buy_limit")};
    record.currentStaminaDate = now;
    dataPlayer->SaveData();
}

void UIMainBuyStaminaPopupForm::RefreshUI() {
    RefreshRemainCount(*adRemainCountText, UsesLeft(kByAd));
    RefreshRemainCount(*diamondRemainCountText, UsesLeft(kByDiamonds));
    // Makes the same choice as OnAdBtnClick, so the icon tells whether a tap will use a ticket or
    // show an ad.
    adIcon->sprite = Owned(EnumRewardItem::AdTicket) > 0
                         ? SpriteLoadManage::Sprite("Reward", "ui_dingkuang_ads_1")
                         : SpriteLoadManage::Sprite("10_PurchaseStaminaForm", "ui_gmtl_ads");
    currencyNumText->color = Owned(EnumRewardItem::Diamond) < currencyNum ? kRed : kWhite;
}

void UIMainBuyStaminaPopupForm::OnAdBtnClick() {
    if (UsesLeft(kByAd) <= 0) {
        ToastNoUsesLeft();
    } else if (Owned(EnumRewardItem::AdTicket) > 0) {
        // A ticket takes the place of the ad but still uses up one of the day's ad counts.
        dataPlayer->AddRewardItem(EnumRewardItem::AdTicket, -1, true);
        Deliver(kByAd, adStaminaNum);
    } else {
        // The ad may end after this opening has.
        const auto onAdEnded = [form = Ref<UIMainBuyStaminaPopupForm>(this), stamina = adStaminaNum](bool watched) {
            // Checked again because the count may have reached zero since the tap, and Deliver
            // would take it below.
            if (!watched || UsesLeft(kByAd) <= 0) return;
            Deliver(kByAd, stamina);
            // The stamina was copied and Deliver needs no form, so the reward arrives even when
            // the form is gone; only the redraw depends on it.
            if (form) form->RefreshUI();
        };
        LegacyRewardAd& ad = LegacyRewardAd::instance();
        ad.ShowAutoAd(&ad, onAdEnded, Format("AdStamina{0}", adStaminaNum),
                      GameEntry::Config().GetString("power_ad_placement"));
    }
    // While an ad is running this shows nothing new yet; the callback redraws after delivery.
    RefreshUI();
}

void UIMainBuyStaminaPopupForm::OnPurechaseBtnClick() {
    if (UsesLeft(kByDiamonds) <= 0) return ToastNoUsesLeft();
    // The exact price is enough: at a cost of 50, 50 diamonds buy and 49 do not, in line with the
    // red price in RefreshUI.
    if (Owned(EnumRewardItem::Diamond) < currencyNum) {
        ShowToast("Insufficient diamonds");
    } else {
        dataPlayer->AddRewardItem(EnumRewardItem::Diamond, -currencyNum, true);
        Deliver(kByDiamonds, diamondStaminaNum);
    }
    RefreshUI();
}

}  // namespace Orvane
