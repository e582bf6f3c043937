#pragma once

// A division's texts, each in the colour that its row gives it, or in black when that does not parse.
namespace Orvane {

class Label;
class UIBehavior;
struct DivisionData;

void ShowDivisionName(Label& label, const DivisionData& division);
void ShowGrade(Label& label, const DivisionData& division);

// Names, on "unlockConditionText", the division that opens a battle slot; empty when none does.
void ShowUnlockCondition(const UIBehavior& widgets, int slotIndex);

}  // namespace Orvane
