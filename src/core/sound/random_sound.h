#pragma once

#include <vector>

#include "core/sound/enum_sound.h"
#include "platform/engine/component.h"

namespace Orvane {

struct DataNode;

// In a template: {sound: Sound_UI_Tap, weight: 3}.
struct WeightedSound {
    EnumSound sound = EnumSound::None;
    int weight = 1;
};

void Parse(const DataNode& node, WeightedSound& item);

// Picks one of several sounds, each as often as its weight says.
class RandomSound final : public Component {
public:
    std::vector<WeightedSound> weightedItems;

    int TotalWeight() const;
    // None when there are no items.
    EnumSound GetRandomSound() const;

    void Read(Fields& fields) override;
};

}  // namespace Orvane
