/*
 * Looks up the hero named by the opening parameter and fills the pedestal, title, skill cells and
 * figures from its data. RefreshHeroInfo has to run first, because it sets the heroData that the
 * skill cells and figures read.
 */
#include "ui/menu/hero/ui_new_hero_show_form.h"

#include "core/ui/ui_utility.h"
#include "data/managers/data_hero.h"
#include "platform/engine/fields.h"
#include "ui/common/feedback.h"
#include "ui/common/form_param.h"
#include "ui/common/tutorial.h"
#include "ui/menu/hero/hero_detail_cells.h"
#include "ui/menu/hero/hero_widgets.h"

namespace Orvane {

ORVANE_COMPONENT(UINewHeroShowForm);

void UINewHeroShowForm::RefreshUI() {
    RefreshHeroInfo();
    RefreshHeroSkillCell();
}

void UINewHeroShowForm::Read(Fields& fields) { fields.Require("heroShowSkillCellPrefab", heroShowSkillCellPrefab); }

void UINewHeroShowForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    widgets_ = &Object().Require<UIBehavior>();
}

void UINewHeroShowForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    const auto param = ParamOrClose<UINewHeroShowParam>(*this, userData);
    // Without a parameter there is no hero to look up, so the opening stops before heroData is
    // used.
    if (!param) return;
    heroId = param->heroId;
    RefreshUI();
    SwitchSkeleton();
    PlayUiSound(EnumSound::Sound_UI_Upgrade);
    OnTap(*widgets_->FindButton("closeBtn"), this, &UINewHeroShowForm::OnCloseBtnClick);
}

void UINewHeroShowForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    figures_.RenewRefs();
}

void UINewHeroShowForm::RefreshHeroInfo() {
    // Points into the manager's own table; the form does not own it.
    heroData = &GetData<DataHero>().GetAllHeroData().At(heroId);
    SetPedestalSkin(*widgets_, DataHero::HeroSlotQualityBg(heroData->Quality));
    ShowHeroTitle(*widgets_, *heroData);
}

void UINewHeroShowForm::RefreshHeroSkillCell() {
    SceneObject& list = *widgets_->FindObject("heroSkilList");
    // A form that is opened again still holds the previous hero's skill cells.
    UIUtility::DestroyImmediateContent(list);
    for (int skillId : heroData->SkillIds)
        if (auto* cell = CreateCell<UIHeroShowSkillCell>(*heroShowSkillCellPrefab, list, kMissingDetailCellError))
            cell->ConfigureCell(skillId);
}

void UINewHeroShowForm::OnCloseBtnClick() {
    // The step is completed by this button and not in OnClose, so a form closed in another way
    // leaves it due.
    if (Tutorial::IsDue(GuideStep::GuideUnlockHero)) {
        GetData<DataPlayer>().FinishGuide(GuideStep::GuideUnlockHero);
        Tutorial::HidePointer();
    }
    Close();
}

}  // namespace Orvane
