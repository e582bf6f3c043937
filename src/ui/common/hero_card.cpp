/*
 * Fills the widgets that a hero's cards and popup share, finding them by name and reading the
 * player's level and card count afresh on each call. ShowUpgradeState picks the look from the
 * upgrade type and leaves the numbers to ShowCardProgress, except at the top level, where there is
 * no next level to measure against.
 */
#include "ui/common/hero_card.h"

#include "core/assets/asset_caches.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_hero.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"

namespace Orvane {

namespace {

void ShowBar(const UIBehavior& widgets, float share, std::string_view text) {
    widgets.FindSlider("heroCollectSlider")->SetValue(share);
    widgets.FindRichText("heroCollectText")->SetText(text);
}

void DressBar(const UIBehavior& widgets, std::string_view fill, std::string_view icon) {
    widgets.FindImage("Fill")->sprite = SpriteLoadManage::Sprite("1_MainForm", fill);
    widgets.FindImage("sliderIcon")->sprite = SpriteLoadManage::Sprite("0_Common", icon);
}

}  // namespace

void ShowCardPicture(const UIBehavior& widgets, const HeroData& hero) {
    widgets.FindImage("armsIcon")->sprite = SpriteLoadManage::Sprite("PublicIcon", EnumName(hero.Type));
    Image& heroIcon = *widgets.FindImage("heroIcon");
    heroIcon.sprite = SpriteLoadManage::Sprite("PublicIcon", hero.HeroIcon);
    // The native size comes from the sprite, so this has to follow its assignment, and the
    // position is adapted after that.
    heroIcon.SetNativeSize();
    UIUtility::IconPosAdapt(heroIcon, true);
}

std::string LevelText(int heroId) {
    return Format("Lv.{0}", GetData<DataPlayer>().userData.currentHeroInfoDic.At(heroId).level);
}

UpgradeCost ShowCardProgress(const UIBehavior& widgets, const HeroData& hero) {
    const CurrentHeroInfo& info = GetData<DataPlayer>().userData.currentHeroInfoDic.At(hero.Id);
    // The row of the next level is used without a check, which is why a hero at the top level must
    // not come here.
    const HeroLvData& nextLevel = *GetData<DataHero>().GetHeroLvData(info.level + 1);
    const UpgradeCost cost = DataPlayer::GetUpgradeHeroItemNum(nextLevel, hero.Quality);
    // With 30 cards of 40 the share is 0.75. A level that costs no cards shows a full bar instead
    // of dividing by zero. Surplus cards give more than 1, as 50 of 40 give 1.25, and the text
    // still reads 50/40.
    const float share = cost.cards > 0 ? static_cast<float>(info.num) / static_cast<float>(cost.cards) : 1;
    ShowBar(widgets, share, Format("{0}/{1}", info.num, cost.cards));
    return cost;
}

HeroUpgradeType ShowUpgradeState(const UIBehavior& widgets, const HeroData& hero) {
    const HeroUpgradeType type = GetData<DataPlayer>().IsCanUpgradeHero(hero.Id);
    bool showsDetail = true;
    switch (type) {
        // Whatever is lacking, the bar looks the same and the detail button stays in place of the
        // upgrade button.
        case HeroUpgradeType::LackCoin:
        case HeroUpgradeType::LackChip:
        case HeroUpgradeType::LackChipAndCoin:
            DressBar(widgets, "ui_zhuye_jingyantiao_3", "ui_common_item_3");
            ShowCardProgress(widgets, hero);
            break;
        case HeroUpgradeType::CanUpgrade:
            DressBar(widgets, "ui_zhuye_jingyantiao_2", "ui_common_item_1");
            ShowCardProgress(widgets, hero);
            showsDetail = false;
            break;
        // Leaves the sprite of "Fill" as it was; the icon is hidden below.
        case HeroUpgradeType::LevelMax: ShowBar(widgets, 0, "max."); break;
        // An unknown type hides both buttons, so the card offers no upgrade that the player data
        // has not confirmed.
        default: Log::Error("MyError: 错误的HeroUpgradeType:{0}", static_cast<int>(type)); showsDetail = false;
    }
    widgets.FindObject("sliderIcon")->SetActive(type != HeroUpgradeType::LevelMax);
    widgets.FindObject("heroUpgradeBtn")->SetActive(type == HeroUpgradeType::CanUpgrade);
    widgets.FindObject("heroDetailInfoBtn")->SetActive(showsDetail);
    return type;
}

}  // namespace Orvane
