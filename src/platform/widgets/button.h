#pragma once

#include "platform/base/signal.h"
#include "platform/widgets/control.h"

namespace Orvane {

// Answers a tap on any graphic of its object or below it.
class Button final : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Orvane
