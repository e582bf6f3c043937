/*
 * Fills the widgets of a division display from a DivisionData. The constructor looks the widgets
 * up once, and Show then runs the separate steps for badge, stars and texts, which callers can
 * also run on their own. The star row lives in the cells' active flags: ShowStarNoAni sets them
 * and ShownStars reads them back. A default-constructed panel holds null pointers and must be
 * replaced by one built from widgets before use.
 */
#include "ui/battle/round/division_panel.h"

#include "core/assets/asset_caches.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_utility.h"
#include "data/tables/progress_views.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/battle/round/ui_battle_division_star_cell.h"
#include "ui/common/division_text.h"

namespace Orvane {

namespace {
// Only 3 and 5 give a star row; any other count hides all the stars.
constexpr bool HasStarRow(int needStar) { return needStar == 3 || needStar == DivisionPanel::kStars; }
}  // namespace

DivisionPanel::DivisionPanel(const UIBehavior& widgets)
    : divisionIcon(widgets.FindImage("divisionIcon")),
      divisionNameText(widgets.FindRichText("divisionNameText")),
      subDivisionNumText(widgets.FindRichText("subDivisionNumText")) {
    // The row needs five children named StarCell0 to StarCell4, and their order in the array is
    // the order in which they light.
    const SceneObject& starList = *widgets.FindObject("starList");
    for (int i = 0; i < kStars; ++i) starObjList[i] = starList.Find<UIBattleDivisionStarCell>(Format("StarCell{0}", i));
}

void DivisionPanel::Show(const DivisionData& division, int starNum, bool isChangeChildPos) const {
    ShowBadge(division);
    ShowStarNoAni(division.NeedStar, starNum);
    // A division without a star row is the top one, so this is logged as information and the rest
    // is still shown.
    if (!HasStarRow(division.NeedStar)) Log::Info("MyError: 达到最高段位");
    ShowTexts(division);
    // Comes after ShowBadge, when the icon has its new sprite and size.
    UIUtility::IconPosAdapt(*divisionIcon, isChangeChildPos);
}

// Badges differ in size, and each has its pivot where the grade goes.
void DivisionPanel::ShowBadge(const DivisionData& division) const {
    divisionIcon->sprite = SpriteLoadManage::Sprite("PublicIcon", division.Icon);
    divisionIcon->SetNativeSize();
}

void DivisionPanel::ShowTexts(const DivisionData& division) const {
    ShowDivisionName(*divisionNameText, division);
    ShowGrade(*subDivisionNumText, division);
}

void DivisionPanel::ShowStarNoAni(int needStar, int litStars) const {
    const int count = HasStarRow(needStar) ? needStar : 0;
    // Centres the row. Three stars start at (5 - 3) / 2 = 1 and use cells 1 to 3, five start at 0,
    // and a count of 0 activates none.
    const int first = (kStars - count) / 2;
    for (int i = 0; i < kStars; ++i) {
        starObjList[i]->Object().SetActive(i >= first && i < first + count);
        // Counted from the first shown cell: with three stars and litStars 2, cells 1 and 2 are
        // lit and 3 is not. Hidden cells are posed too, and cell 0 then counts as lit, so take the
        // visible stars from ShownStars.
        starObjList[i]->Pose(i - first < litStars);
    }
}

std::vector<UIBattleDivisionStarCell*> DivisionPanel::ShownStars() const {
    std::vector<UIBattleDivisionStarCell*> shown;
    for (UIBattleDivisionStarCell* star : starObjList)
        if (star->Object().IsActive()) shown.push_back(star);
    return shown;
}

}  // namespace Orvane
