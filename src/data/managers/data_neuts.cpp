/*
 * Fills the monster and buff views from their tables and clears both together.
 */
#include "data/managers/data_neuts.h"

namespace Orvane {

void DataNeuts::OnLoad() {
    monsters_.BuildFrom(TakeTable<DRNeuts>());
    buffs_.BuildFrom(TakeTable<DRBattleBuff>());
}

void DataNeuts::ForgetViews() {
    monsters_.Clear();
    buffs_.Clear();
}

}  // namespace Orvane
