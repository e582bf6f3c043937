/*
 * Runs the panel on which the player accepts or declines the terms. Read connects the labels and
 * buttons, OnCreate ties each button to its method, and OnStart fills in the words through
 * RefreshLocalization. The answer is kept in the game's settings, not in the form:
 * OnYesButtonClick writes it and IsAccepted reads it, so the form need not exist to be asked.
 */
#include "app/launch/ui_agreement_form.h"

#include "core/game_entry.h"
#include "core/localization/localization_text.h"
#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/framework/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "services/analytics/property_tracking.h"
#include "services/outside_pages.h"

namespace Orvane {
namespace {

// Both the reading and the writing of the answer use this key. With another key, players who have
// already accepted would be asked again.
constexpr const char* kAgreementSetting = "Agreement";
// Ids of texts in the WordTable. The description's text is a format string, which takes the
// address of the terms as {0} and that of the privacy policy as {1}.
constexpr int kTitleWord = 30, kDescriptionWord = 31, kTermsWord = 32, kPrivacyWord = 33, kAcceptWord = 34;

}  // namespace

ORVANE_COMPONENT(UIAgreementForm);

// Counts as not accepted until an answer has been stored.
bool UIAgreementForm::IsAccepted() { return GameEntry::Setting().GetBool(kAgreementSetting, false); }

// The quoted names are those used by the form's data, and some differ from the members:
// "termsText" fills TermsServiceText. All are required, since the other methods use the pointers
// without a test.
void UIAgreementForm::Read(Fields& fields) {
    fields.Require("des", des);
    fields.Require("title", title);
    fields.Require("termsText", TermsServiceText);
    fields.Require("privacyText", PrivacyPolicyText);
    fields.Require("acceptText", AcceptText);
    fields.Require("accept", accept_);
    fields.Require("cancel", cancel_);
    fields.Require("terms", terms_);
    fields.Require("privacy", privacy_);
}

void UIAgreementForm::OnCreate() {
    accept_->onClick.Add(this, [this] { OnYesButtonClick(); });
    cancel_->onClick.Add(this, [this] { OnCancelButtonClick(); });
    terms_->onClick.Add(this, [this] { OnTermsService(); });
    privacy_->onClick.Add(this, [this] { OnPrivacyPolicy(); });
}

// Sets every text anew from the word table, so it can be called again after the language has
// changed.
void UIAgreementForm::RefreshLocalization() {
    title->SetText(WordTable::GetText(kTitleWord));
    des->SetText(
        Format(WordTable::GetText(kDescriptionWord), OutsidePages::TermsOfService(), OutsidePages::PrivacyPolicy()));
    TermsServiceText->SetText(WordTable::GetText(kTermsWord));
    PrivacyPolicyText->SetText(WordTable::GetText(kPrivacyWord));
    AcceptText->SetText(WordTable::GetText(kAcceptWord));
    // Runs after the texts are set, once for each of the five labels that this method fills.
    for (Label* label : {title, des, TermsServiceText, PrivacyPolicyText, AcceptText})
        LocalizationText::UpdateLocalTextUI(label);
}

void UIAgreementForm::OnPointerClick(const PointerEvent& eventData) {
    // A tap that hits no link gives an empty optional and does nothing. Otherwise the link found
    // in the text is itself what gets opened.
    if (const std::optional<std::string> link = des->LinkUnder(eventData.position)) OutsidePages::Open(*link);
}

void UIAgreementForm::OnYesButtonClick() {
    PropertyTracking::PlayerRegistEvent(DateTime::Now());
    GameEntry::Setting().SetBool(kAgreementSetting, true);
}

// Declining ends the game and stores nothing, so IsAccepted gives the same answer on the next
// start.
void UIAgreementForm::OnCancelButtonClick() { Engine::Current().Quit(); }

void UIAgreementForm::OnTermsService() { OutsidePages::Open(OutsidePages::TermsOfService()); }

void UIAgreementForm::OnPrivacyPolicy() { OutsidePages::Open(OutsidePages::PrivacyPolicy()); }

}  // namespace Orvane
