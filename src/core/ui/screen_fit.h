#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/engine/component.h"

namespace Orvane {

// Forms are laid out for 750 x 1560. On a form's root, this shrinks the widgets that its template lists when the screen
// is squatter than that: whenever the form is shown or the screen changes, and always from the template's own values.
class ScreenFit final : public Component {
public:
    // Which size gives the factor. Whether to shrink at all is always up to the safe area.
    enum class Basis { SafeArea, Screen };

    // After each fit, with the factor, for what the lists cannot express.
    Signal<float> onFit;

    // Height x 750 / 1560 / width; 1 when the safe area is tall enough.
    static float Factor(Basis basis = Basis::SafeArea);
    static bool IsNeeded();
    static void LogFactor(float factor);

    // For a form that has just reset the scales of its listed widgets.
    void Apply();

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    // A form is stretched over the screen only after it is first enabled.
    void OnStart() override { Fit(); }
    void OnFrame(float seconds) override;
    float Fit();

    Basis basis_ = Basis::SafeArea;
    std::vector<Ref<SceneObject>> scaled_, widened_;
    std::vector<Vector2> templateScales_;
    std::vector<float> templateWidths_;
    Vector2 fittedScreen_, fittedSafeArea_;
};

}  // namespace Orvane
