/*
 * Registers the twelve resource row classes through a constant's initializer; a row class left out
 * of this list is not registered here.
 */
#include "core/tables/resource_rows.h"

#include "core/tables/row_class.h"

namespace Orvane {
namespace {

[[maybe_unused]] const bool kRegistered =
    RegisterRows<DRAssetsPath, DREntity, DREntityGroup, DRItem, DRItemGroup, DRPoolParam, DRScene, DRSound,
                 DRSoundGroup, DRSoundPlayParam, DRUIForm, DRUIGroup>();

}  // namespace
}  // namespace Orvane
