/*
 * Reads weighted sounds from a template and draws one by walking the running sum of their weights.
 */
#include "core/sound/random_sound.h"

#include "platform/base/random.h"
#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(RandomSound);

void Parse(const DataNode& node, WeightedSound& item) {
    node.AllowOnly({"sound", "weight"});
    const DataNode& name = node.At("sound");
    const std::optional<EnumSound> sound = ParseEnum<EnumSound>(name.Text());
    if (!sound) name.Fail("there is no sound '" + name.Text() + "'");
    item = {*sound, node.Get("weight", item.weight)};
}

void RandomSound::Read(Fields& fields) { fields.Read("weightedItems", weightedItems); }

int RandomSound::TotalWeight() const {
    int total = 0;
    for (const WeightedSound& item : weightedItems) total += item.weight;
    return total;
}

// With weights 3 and 1 the draw lies between 0 and 4: below 3 it gives the first sound, from 3 on
// the second.
EnumSound RandomSound::GetRandomSound() const {
    if (weightedItems.empty()) return EnumSound::None;
    const float draw = Random::Range(0.f, static_cast<float>(TotalWeight()));
    int sum = 0;
    for (const WeightedSound& item : weightedItems) {
        sum += item.weight;
        if (draw < static_cast<float>(sum)) return item.sound;
    }
    // Reached when no sum exceeds the draw, as with weights that are all 0.
    return weightedItems.front().sound;
}

}  // namespace Orvane
