/*
 * Passes the row types to RegisterRows while the program's statics are initialised.
 */
#include "core/tables/row_class.h"
#include "data/tables/battle_rows.h"
#include "data/tables/hero_rows.h"
#include "data/tables/progress_rows.h"
#include "data/tables/unit_rows.h"
#include "data/tables/unloaded_rows.h"

namespace Orvane {
namespace {

// The constant is there for its initialiser, which makes the call; no code here reads it, hence
// maybe_unused.
[[maybe_unused]] const bool kRegistered =
    RegisterRows<DRHero, DRHeroLv, DRTroop, DRSkill, DRMap, DRNeuts, DRBattleBuff, DRPortrait, DRRobotInfo, DRRobotName,
                 DRDivision, DRRewardItem, DRFunction, DRGuide, DRUnit, DREnemy, DRDivisionMission, DRNeutsSkill,
                 DRShop>();

}  // namespace
}  // namespace Orvane
