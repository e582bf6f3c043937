/*
 * Fills the attribute and skill rows from the player's data and the skill table. A row keeps the
 * ids it was configured with and looks the data up again when a refresh or unlock event arrives,
 * or on a tap. The skill row for a particular hero builds on the plain one, whose Show does the
 * shared drawing and binding first.
 */
#include "ui/menu/hero/hero_detail_cells.h"

#include <cmath>

#include "core/events/menu_events.h"
#include "core/ui/ui_utility.h"
#include "data/managers/data_skill.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/common/feedback.h"
#include "ui/menu/hero/hero_widgets.h"

namespace Orvane {

ORVANE_COMPONENT(UIHeroAttributeCell);
ORVANE_COMPONENT(UIHeroShowSkillCell);
ORVANE_COMPONENT(UIHeroSkillCell);

namespace {

// The upgradeValue that stands for no gain; it hides the gain label.
constexpr float kNoGain = -1;

// The entry at index level is the hero level that the next step needs. With {1, 5, 10}, level 0
// gives "LV.1 UNLOCK", level 1 gives "LV.5 UPGRADE" and level 3 gives "MAX".
std::string NextStepOf(const SkillData& skill, int level) {
    if (level >= std::ssize(skill.EffectLvupHeroLv)) return "MAX";
    return Format(level == 0 ? "LV.{0} UNLOCK" : "LV.{0} UPGRADE", skill.EffectLvupHeroLv.at(level));
}

}  // namespace

void UIHeroAttributeCell::ConfigureCell(int heroId, HeroAttribute attribute, bool isUnlock) {
    heroId_ = heroId;
    attribute_ = attribute;
    isUnlock_ = isUnlock;
    RefreshUI();
    // Configuring the cell again would otherwise add a second handler beside the first.
    UnSubscribeAll();
    Subscribe<RefreshHeroAttributeCellEventArgs>([this](const RefreshHeroAttributeCellEventArgs& event) {
        if (event.HeroId == heroId_) RefreshUI();
    });
}

void UIHeroAttributeCell::RefreshUI() {
    const UIBehavior& widgets = Widgets();
    const ShowHeroAttributeData shown = GetData<DataPlayer>().GetShowHeroAttributeInfo(heroId_, attribute_);
    Image& icon = *widgets.FindImage("attributeIcon");
    icon.sprite = shown.sprite;
    icon.SetNativeSize();
    widgets.FindRichText("attributeValueText")->SetText(Format("{0}", std::lround(shown.value)));
    Label& gain = *widgets.FindRichText("attributeUpgradeValueText");
    gain.Object().SetActive(isUnlock_ && shown.upgradeValue != kNoGain);
    gain.SetText(Format("+{0}", std::lround(shown.upgradeValue)));
    // Comes last, because the new texts and the hidden or shown gain change the row's size.
    UIUtility::RefreshContentFitters(&Object());
}

void UIHeroShowSkillCell::ConfigureCell(int skillId) { Show(skillId, 1); }

const SkillData* UIHeroShowSkillCell::Show(int skillId, int level) {
    const SkillData* skill = GetData<DataSkill>().GetSkillData(skillId);
    if (!skill) return nullptr;
    const UIBehavior& widgets = Widgets();
    ShowSkill(widgets, *skill, level);
    widgets.FindObject("skillBubbleBg")->SetActive(false);
    Button& button = *widgets.FindButton("skillBtn");
    button.onClick.Clear();
    // The method is virtual, so a tap on a UIHeroSkillCell runs its override.
    OnTap(button, this, &UIHeroShowSkillCell::OnSkillBtnClick);
    // A derived cell must subscribe after Show, or its handler would be dropped here.
    UnSubscribeAll();
    return skill;
}

void UIHeroShowSkillCell::OnSkillBtnClick() {
    SceneObject& bubble = *Widgets().FindObject("skillBubbleBg");
    bubble.SetActive(!bubble.IsActive());
}

void UIHeroSkillCell::ConfigureCell(const HeroData& heroData, int skillId) {
    heroId_ = heroData.Id;
    skillId_ = skillId;
    // Level() reads both ids, so they are stored first.
    const int level = Level();
    const SkillData* skill = Show(skillId, level);
    if (!skill) return;
    const UIBehavior& widgets = Widgets();
    widgets.FindRichText("skillNameText")->SetText(skill->Name);
    widgets.FindRichText("skillLevelText")->SetText(Format("LV.{0}", level));
    widgets.FindRichText("upgradeTipText")->SetText(NextStepOf(*skill, level));
    widgets.FindObject("lockMask")->SetActive(level == 0);
    widgets.FindObject("redPoint")->SetActive(GetData<DataPlayer>().userData.heroSkillTipDic.ValueOr(skillId));
    // The event is not matched to a skill: the cell checks its own level again and only ever lifts
    // the mask.
    Subscribe<UnlockHeroSkillCellEventArgs>([this] {
        if (Level() != 0) Widgets().FindObject("lockMask")->SetActive(false);
    });
}

void UIHeroSkillCell::OnSkillBtnClick() {
    UIHeroShowSkillCell::OnSkillBtnClick();
    // A skill without an entry has nothing to mark as seen, and Find adds none.
    if (bool* isUnseen = GetData<DataPlayer>().userData.heroSkillTipDic.Find(skillId_)) *isUnseen = false;
    Widgets().FindObject("redPoint")->SetActive(false);
}

// The hero must be in the roster; a skill without a record falls back to a default one.
int UIHeroSkillCell::Level() const {
    return GetData<DataPlayer>().userData.currentHeroInfoDic.At(heroId_).skillInfoDic.ValueOr(skillId_).level;
}

}  // namespace Orvane
