#pragma once

#include "platform/engine/component.h"

namespace Orvane {

// Positional sounds are heard from its object. The one enabled last counts; without any they are heard from (0, 0).
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
