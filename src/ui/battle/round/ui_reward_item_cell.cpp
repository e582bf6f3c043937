/*
 * Fills a reward card and keeps it hidden until ShowCell pops it in. OnCreate finds the widgets
 * and turns all pictures off; ConfigureCell then sets the amount and turns on the pictures that
 * suit the reward's type.
 */
#include "ui/battle/round/ui_reward_item_cell.h"

#include "core/assets/asset_caches.h"
#include "core/ui/form_params.h"
#include "core/util/int_string_utility.h"
#include "data/managers/data_hero.h"
#include "data/tables/progress_views.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(UIRewardItemCell);

namespace {
constexpr float kPopScale = 2, kPopSeconds = 0.8f;
}

void UIRewardItemCell::OnCreate() {
    const UIBehavior& widgets = Widgets();
    rewardIcon = widgets.FindImage("rewardIcon");
    heroIcon = widgets.FindImage("heroIcon");
    rewardBg = widgets.FindImage("rewardBg");
    chipIcon = widgets.FindObject("chipIcon");
    content = widgets.FindObject("content");
    rewardNumText = widgets.FindRichText("rewardNumText");
    // The Show methods only turn pictures on, so they rely on this starting state.
    for (SceneObject* picture : {chipIcon, &heroIcon->Object(), &rewardIcon->Object()}) picture->SetActive(false);
}

void UIRewardItemCell::ConfigureCell(const UIRewardItemParam& param) {
    rewardItemData = param.rewardItemData;
    rewardNumText->SetText("X" + IntStringUtility::IntToString3(param.num));
    const int type = rewardItemData->Type;
    // Counted items use the icon of their own data, while both kinds of hero cards read subId as a
    // hero's id. Another type is logged and gets an amount but no picture.
    if (RewardType::IsCounted(type))
        ShowCountedItem();
    else if (type == RewardType::kHeroCards || type == RewardType::kRandomHeroCards)
        ShowHeroCards(param.subId);
    else
        Log::Error("MyError: 错误的的物品类型: {0}", type);
    // Only the content is hidden, and ShowCell turns it on again.
    content->SetActive(false);
}

void UIRewardItemCell::ShowCountedItem() {
    rewardIcon->Object().SetActive(true);
    rewardIcon->sprite = SpriteLoadManage::Sprite("1_MainForm", rewardItemData->Icon);
    rewardBg->sprite = SpriteLoadManage::Sprite("6_SettlementForm", "ui_zdjs_jiangli_1");
}

void UIRewardItemCell::ShowHeroCards(int heroId) {
    const HeroData* hero = GetData<DataHero>().GetHeroData(heroId);
    // An unknown hero leaves the pictures off and the background unchanged.
    if (!hero) return LogUnknownId(heroId);
    chipIcon->SetActive(true);
    heroIcon->Object().SetActive(true);
    heroIcon->sprite = SpriteLoadManage::Sprite("PublicIcon", hero->HeroIcon);
    rewardBg->sprite = DataHero::RewardHeroQualityBg(hero->Quality);
}

void UIRewardItemCell::ShowCell() {
    content->SetActive(true);
    // With From(), the card starts at scale 2 and shrinks to its present scale in 0.8 s.
    Tween::Scale(this, *content, kPopScale, kPopSeconds).From();
}

}  // namespace Orvane
