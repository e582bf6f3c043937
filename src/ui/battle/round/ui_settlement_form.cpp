/*
 * Pays out a finished battle and shows its result. OnOpen shows the division, ranks the player,
 * pays and lists the rewards, and then hands over to the star display. DivisionChangeEventArgs and
 * ShowRewardCellEventArgs bring control back for the change of division and for the reward cards.
 * The confirm button and a paid advert both end in Leave.
 */
#include "ui/battle/round/ui_settlement_form.h"

#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/ui/screen_fit.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_division.h"
#include "data/player/data_player.h"
#include "platform/engine/fields.h"
#include "platform/framework/config.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"
#include "services/ads/ad_utility.h"
#include "ui/battle/round/ui_reward_item_cell.h"
#include "ui/common/feedback.h"
#include "ui/common/form_param.h"

namespace Orvane {

ORVANE_COMPONENT(UISettlementForm);

namespace {

constexpr const char* kAdPlacement = "ad_reward_extra_coin";
constexpr int kMostStars = 2;
constexpr int kLastSafeRank = 5;

struct Medal {
    std::string_view sprite;
    Color outline;
};

// Places 1 to 3 have medals of their own; any other value gets the shared one.
Medal MedalFor(int rank) {
    switch (rank) {
        case 1: return {"ui_zdjs_jiangpai1", Color::FromHex(0x931d33)};
        case 2: return {"ui_zdjs_jiangpai2", Color::FromHex(0x6e3167)};
        case 3: return {"ui_zdjs_jiangpai3", Color::FromHex(0x27557d)};
        default: return {"ui_zdjs_jiangpai4-99", Color::FromHex(0x71431f)};
    }
}

}  // namespace

void UISettlementForm::Read(Fields& fields) {
    fields.Require("rewardCellPrefab", rewardCellPrefab);
    fields.Require("gradePrefab", gradeTemplate_);
    fields.Read("starNum", starNum);
}

void UISettlementForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    widgets_ = &Object().Require<UIBehavior>();
    division_ = DivisionPanel(*widgets_);
    rewardList = widgets_->FindObject("rewardList");
    promotionBurst_ = widgets_->FindSkeletonUI("promotionBurst");
    confirmBtn = widgets_->FindButton("confirmBtn");
    // The first and last entries serve as the bottom and top division, so the list must be in
    // ascending order and not empty.
    const auto divisions = GetData<DataDivision>().GetAllDivisionData().All();
    firstDivisionId = divisions.front()->Id;
    lastDivisionId = divisions.back()->Id;
    Object().Get<ScreenFit>()->onFit.Add(Object(), [this](float factor) { FitRewardListBg(factor); });
}

void UISettlementForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    const auto param = ParamOrClose<UISettlementParam>(*this, userData);
    // Without a parameter nothing is paid or shown.
    if (!param) return;
    PlayUiSound(EnumSound::Sound_UI_Settlement);
    uISettlementParam = *param;
    confirmBtn->Object().SetActive(false);

    // Must run first: it sets divisionData, from which the rewards are taken. It also has to come
    // before any change of the record's division, so that the award is that of the division fought
    // in.
    ShowCurrentDivisionInfo();
    RefreshRank();
    CalculatingBattleRewards();
    RefreshRewardItemList();
    RefreshStarShowItem();

    confirmBtn->onClick.Add(this, [this] { OnCloseBtnClick(); });
    widgets_->FindButton("ad_reward_btn")->onClick.Add(this, [this] { OnAdRewardBtnClick(); });
    UIUtility::RefreshContentFitters(widgets_->FindObject("starList"));
    Subscribe<DivisionChangeEventArgs>(
        [this](const DivisionChangeEventArgs& event) { ChangeDivisionToIcon(event.isAddStar); });
    Subscribe<ShowRewardCellEventArgs>([this] { ShowRewardItemList(); });
}

void UISettlementForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    if (!isShutdown) StopAnimations();
    rewardItemList.clear();
}

// Looks the division up afresh on each call. Once UpdatePlayerData has changed the id, this gives
// the new division while divisionData still points to the old one.
const DivisionData& UISettlementForm::CurrentDivision() const {
    return *GetData<DataDivision>().GetDivisionData(GetData<DataPlayer>().userData.divisionId);
}

void UISettlementForm::ShowCurrentDivisionInfo() {
    divisionData = &CurrentDivision();
    division_.Show(*divisionData, GetData<DataPlayer>().userData.starNum, false);
}

void UISettlementForm::RefreshRank() {
    const int rank = uISettlementParam.BattleRank;
    const Medal medal = MedalFor(rank);
    widgets_->FindImage("rankBg")->sprite = SpriteLoadManage::Sprite("6_SettlementForm", medal.sprite);
    Label& rankText = *widgets_->FindRichText("rankText");
    // A guide battle shows place 1 whatever the rank.
    rankText.SetText(std::to_string(uISettlementParam.battleType == BattleType::Guide ? 1 : rank));
    rankText.SetOutlineColor(medal.outline);
}

// A guide battle takes its rewards from the configuration, a public one from the division. Any
// other type is logged and pays an empty list. AddPublicRewardItem returns the entries that the
// cards are built from, and the record is saved at once, before any card appears.
void UISettlementForm::CalculatingBattleRewards() {
    std::vector<RewardItemInfo> rewards;
    if (uISettlementParam.battleType == BattleType::Guide)
        rewards = RewardItemInfo::ParseList(GameEntry::Config().GetString("guide_settlement_reward"));
    else if (uISettlementParam.battleType == BattleType::Public)
        rewards = divisionData->BattleAward;
    else
        Log::Error("MyErro: 错误的类型");
    rewardItemList = GetData<DataPlayer>().AddPublicRewardItem(rewards);
    GetData<DataPlayer>().SaveData();
}

void UISettlementForm::RefreshRewardItemList() {
    UIUtility::DestroyImmediateContent(*rewardList);
    for (const Pooled<UIRewardItemParam>& reward : rewardItemList)
        if (auto* cell = rewardCellPrefab->Instantiate(rewardList).Get<UIRewardItemCell>())
            cell->ConfigureCell(*reward);
    // The layout has to be settled before FitRewardListBg reads the list's size.
    UIUtility::RefreshContentFitters(rewardList);
    FitRewardListBg(ScreenFit::Factor(ScreenFit::Basis::Screen));
}

void UISettlementForm::FitRewardListBg(float screenFactor) {
    // The width is divided by the screen factor and the height is kept: a list 600 wide at a
    // factor of 1.2 gives a background 500 wide.
    const Vector2 size = rewardList->Rectangle()->Size();
    widgets_->FindRectTransForm("rewardListBg")->SetSize({size.x / screenFactor, size.y});
}

int UISettlementForm::CalculateStarChangeNum() const {
    // A starNum from -2 to 2 overrides the rank; its default of 99 lies outside that range and
    // lets the rank decide. Then place 1 gives 2 stars, place 2 gives 1, places 3 to 5 give 0, and
    // anything else costs 1.
    if (starNum >= -kMostStars && starNum <= kMostStars) return starNum;
    const int rank = uISettlementParam.BattleRank;
    if (rank == 1) return kMostStars;
    if (rank == 2) return 1;
    return rank > 0 && rank <= kLastSafeRank ? 0 : -1;
}

// The ids of neighbouring divisions differ by one. The top division counts its stars without a limit.
void UISettlementForm::UpdatePlayerData(int stars) {
    auto& dataPlayer = GetData<DataPlayer>();
    UserData& record = dataPlayer.userData;
    // stars is the new total, not the change. Below zero in the bottom division it stops at 0, as
    // there is nowhere to fall.
    if (stars < 0 && record.divisionId == firstDivisionId) {
        stars = 0;
    } else if (stars < 0) {
        // The id changes first, because CurrentDivision reads it. A total of -1 in a lower
        // division that needs 4 stars becomes 3.
        --record.divisionId;
        stars += CurrentDivision().NeedStar;
    } else if (stars > divisionData->NeedStar && record.divisionId != lastDivisionId) {
        // Promotion needs more stars than NeedStar, not just as many. With a need of 4, a total of
        // 4 stays, while 5 moves up and leaves 1. The need subtracted is that of the division
        // being left, which divisionData still holds.
        ++record.divisionId;
        stars -= divisionData->NeedStar;
    }
    record.starNum = stars;
    // Read after the id has changed, so the limit is that of the new division.
    record.StaminaLimit = CurrentDivision().StaminaLimit;
    dataPlayer.CheckHeroSlotUnlock();
    dataPlayer.SaveData();
}

void UISettlementForm::OnCloseBtnClick() {
    PlayTapSound();
    Leave();
}

void UISettlementForm::OnAdRewardBtnClick() {
    // Paying closes the form, which ends its callbacks: however many ads were asked for, only one pays.
    AdUtility::instance().ShowRewardVideo(this, kAdPlacement, [this] { PayAdReward(); }, {});
}

void UISettlementForm::PayAdReward() {
    // The coins are added and saved before Leave closes the form.
    GetData<DataPlayer>().AddRewardItem(EnumRewardItem::Coin, kAdCoins, true);
    GetData<DataPlayer>().SaveData();
    AdUtility::ReportReward(kAdPlacement);
    Leave();
}

// The shared way out: it announces the end of the battle state before the form closes.
void UISettlementForm::Leave() {
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Stop);
    Close();
}

}  // namespace Orvane
