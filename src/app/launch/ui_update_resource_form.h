#pragma once

#include "platform/engine/component.h"

namespace Orvane {

class Slider;

// The launch overlay: the title picture that covers the screen until the main menu has opened.
class UIUpdateResourceForm final : public Component {
public:
    // From 0 to 1; more counts as 1.
    void SetProgress(float progress);

    void Read(Fields& fields) override;

private:
    Slider* m_ProgressSlider = nullptr;
};

}  // namespace Orvane
