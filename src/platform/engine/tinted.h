#pragma once

#include "platform/base/math.h"

namespace Orvane {

// A component with a colour that tweens and frame animations can change without knowing its kind.
class Tinted {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tinted() = default;
};

}  // namespace Orvane
