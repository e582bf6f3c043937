#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/pointer.h"

namespace Orvane {

class Button;
class Label;

// Asks the player to accept the terms of service and the privacy policy. It does not close itself: the preload shows it
// for as long as they have not been accepted.
class UIAgreementForm final : public Component, public PressHandler {
public:
    static bool IsAccepted();

    void RefreshLocalization();
    // Opens the link of the description that was tapped, if any.
    void OnPointerClick(const PointerEvent& eventData) override;

    void OnYesButtonClick();
    void OnCancelButtonClick();
    void OnTermsService();
    void OnPrivacyPolicy();

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { RefreshLocalization(); }

    Label *des = nullptr, *title = nullptr;
    Label *TermsServiceText = nullptr, *PrivacyPolicyText = nullptr, *AcceptText = nullptr;
    Button *accept_ = nullptr, *cancel_ = nullptr, *terms_ = nullptr, *privacy_ = nullptr;
};

}  // namespace Orvane
