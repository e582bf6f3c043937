/*
 * Shows a hero and its troop as idling skeletons, at once when the data is at hand and otherwise
 * when it has loaded.
 */
#include "ui/common/hero_display.h"

#include "core/assets/asset_caches.h"
#include "core/ui/ui_behavior.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/skeleton_graphic.h"

namespace Orvane {

namespace {
constexpr std::string_view kMenuSkin = "013";
}

void HeroDisplay::Show(const UIBehavior& widgets, const HeroData& hero) {
    // Drops the loads still pending for the previous hero, which could otherwise finish late and
    // replace the new one.
    RenewRefs();
    ShowWhenLoaded(*widgets.FindSkeletonUI("heroSkeleton"), hero.HeroSkeleton);
    if (const TroopData* troop = GetData<DataHero>().GetTroopData(hero.TroopId))
        ShowWhenLoaded(*widgets.FindSkeletonUI("troopSkeleton"), troop->TroopSkeleton);
}

void HeroDisplay::ShowWhenLoaded(SkeletonGraphic& widget, std::string_view skeletonName) {
    // Holds the widget by Ref, since it may be gone by the time the data arrives.
    const auto apply = [widget = Ref<SkeletonGraphic>(&widget)](const SkeletonData& data) {
        if (!widget) return;
        widget->SetData(&data);
        widget->Play("idle", true);
        widget->SetSkin(kMenuSkin);
    };
    // Data returned here is applied directly; null means that `apply` is left to run after
    // loading.
    if (const SkeletonData* data = SkeletonLoadManage::Skeleton(skeletonName, this, apply)) apply(*data);
}

}  // namespace Orvane
