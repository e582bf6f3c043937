/*
 * Writes division names and grades in the colours of their table row. A name is coloured in its
 * letters, a grade in its outline.
 */
#include "ui/common/division_text.h"

#include "core/ui/ui_behavior.h"
#include "data/managers/data_division.h"
#include "platform/engine/text/markup.h"
#include "platform/widgets/label.h"

namespace Orvane {

namespace {
// Black stands in for a colour that does not parse, so a bad table entry still gives readable
// text.
Color DivisionColor(std::string_view html) { return ParseHtmlColor(html).value_or(kBlack); }
}  // namespace

void ShowDivisionName(Label& label, const DivisionData& division) {
    label.SetText(division.Name);
    label.color = DivisionColor(division.FontColor2);
}

void ShowGrade(Label& label, const DivisionData& division) {
    label.SetText(std::to_string(division.Grade));
    label.SetOutlineColor(DivisionColor(division.FontColor1));
}

void ShowUnlockCondition(const UIBehavior& widgets, int slotIndex) {
    Label& condition = *widgets.FindRichText("unlockConditionText");
    // The table counts the slots from 1.
    if (const DivisionData* opener = GetData<DataDivision>().GetSlotUnlockDivisionData(slotIndex + 1))
        ShowDivisionName(condition, *opener);
    else
        condition.SetText("");
}

}  // namespace Orvane
