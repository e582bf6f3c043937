#pragma once

#include "core/enums.h"
#include "core/events/simple_event.h"

// The tutorial's steps and its pointing finger.
namespace Orvane {

class SceneObject;
class UIGuideTipsForm;

struct UIGuideTipsFormOpenedEventArgs : SimpleEvent<UIGuideTipsFormOpenedEventArgs> {
    Ref<UIGuideTipsForm> UIInstance;
    static constexpr Creator<&Self::UIInstance> Create{};
};

struct ShowGuidePrintFingerEventArgs : SimpleEvent<ShowGuidePrintFingerEventArgs> {
    Ref<SceneObject> Target;  // the widget to point at
    GuideStep guideStep{};
    static constexpr Creator<&Self::Target, &Self::guideStep> Create{};
};

struct HideGuidePrintFingerEventArgs : SimpleEvent<HideGuidePrintFingerEventArgs> {
    int FinishedGuideId = 0;  // the step of the tutorial battle that the tap completes, or 0
    static constexpr Creator<&Self::FinishedGuideId> Create{};
};

struct StartGuideStepEventArgs : SimpleEvent<StartGuideStepEventArgs> {
    GuideStep ShouldStartGuideStep{};
    static constexpr Creator<&Self::ShouldStartGuideStep> Create{};
};

struct FinishGuideStepEventArgs : SimpleEvent<FinishGuideStepEventArgs> {
    GuideStep FinishedGuideStep{};
    static constexpr Creator<&Self::FinishedGuideStep> Create{};
};

}  // namespace Orvane
