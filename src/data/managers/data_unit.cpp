/*
 * Fills the unit and enemy views on load and clears both together.
 */
#include "data/managers/data_unit.h"

namespace Orvane {

void DataUnit::OnLoad() {
    units_.BuildFrom(TakeTable<DRUnit>());
    enemies_.BuildFrom(TakeTable<DREnemy>());
}

void DataUnit::ForgetViews() {
    units_.Clear();
    enemies_.Clear();
}

}  // namespace Orvane
