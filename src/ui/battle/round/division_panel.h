#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace Orvane {

class Image;
class Label;
class UIBattleDivisionStarCell;
class UIBehavior;
struct DivisionData;

// A division as the battle page and the result screen show it: the badge with the grade on it, the name, and a row of
// three or five stars.
struct DivisionPanel {
    static constexpr int kStars = 5;

    DivisionPanel() = default;
    explicit DivisionPanel(const UIBehavior& widgets);

    // All of it, with the first `starNum` stars lit.
    void Show(const DivisionData& division, int starNum, bool isChangeChildPos) const;
    void ShowBadge(const DivisionData& division) const;
    void ShowTexts(const DivisionData& division) const;
    // The middle three or all five; none for any other `needStar`.
    void ShowStarNoAni(int needStar, int litStars) const;
    std::vector<UIBattleDivisionStarCell*> ShownStars() const;

    Image* divisionIcon = nullptr;
    Label *divisionNameText = nullptr, *subDivisionNumText = nullptr;
    std::array<UIBattleDivisionStarCell*, kStars> starObjList{};
};

}  // namespace Orvane
