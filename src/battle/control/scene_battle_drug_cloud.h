#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace Orvane {

class SpriteRenderer;

// A piece of poison cloud that thins out while units stand in it, so that they can still be seen.
class SceneBattleDrugCloud final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(Trigger& other) override;
    void OnTriggerLeave(Trigger& other) override;
    void SetAlpha(float alpha);

    SpriteRenderer *cloud = nullptr, *cloudShadow = nullptr;
    std::vector<const Trigger*> colliders;
};

}  // namespace Orvane
