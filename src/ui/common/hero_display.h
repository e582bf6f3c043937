#pragma once

#include <string_view>

#include "platform/base/ref.h"

namespace Orvane {

class SkeletonGraphic;
class UIBehavior;
struct HeroData;

// A hero and its soldier, standing idle in their menu look on the widgets "heroSkeleton" and "troopSkeleton". A
// skeleton that is still loading appears when it arrives, unless another hero has been shown since.
class HeroDisplay final : public Referable {
public:
    void Show(const UIBehavior& widgets, const HeroData& hero);

private:
    void ShowWhenLoaded(SkeletonGraphic& widget, std::string_view skeletonName);
};

}  // namespace Orvane
