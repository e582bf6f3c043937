#pragma once

#include "platform/framework/form_module.h"

namespace Orvane {

class Canvas;

// Gives the object of a form group a canvas over the whole screen, sorted by the group's depth.
class UIGroupHelper final : public UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 100;

    void SetDepth(int depth) override;

private:
    void OnCreate() override;

    Canvas* canvas_ = nullptr;
};

}  // namespace Orvane
