/*
 * Connects the animated text cell to the animator named in its template.
 */
#include "ui/battle/hud/ui_battle_text.h"

#include "platform/engine/animator.h"
#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleText);

void UIBattleText::Read(Fields& fields) { fields.Read("animator", animator); }

}  // namespace Orvane
