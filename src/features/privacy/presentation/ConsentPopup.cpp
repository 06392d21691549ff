/*
 * Asks registered users whose age is not yet verified to confirm it and to choose about marketing,
 * then posts the answers. The view turns its controls' signals into events, the controller records
 * them in its model, and confirming sends them on through ConsentUtility. Both subscribe when
 * enabled and unsubscribe when disabled, so the two lists in each class must stay matched. The
 * question is put only after the server has reported the user's personal info.
 */
#include "features/privacy/presentation/ConsentPopup.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/tasks/Tasks.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Privacy {
namespace {

using Profile::PersonalInfoManager;
using Profile::ProfileManager;

/// Not a member: nothing owns the question while it waits for the server.
Task<> AskForConsent() {
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    // No profile counts as not registered, so nobody is asked before a profile exists.
    const bool isRegistered = profile && !profile->IsGuest();
    const auto personalInfo = PersonalInfoManager::Instance();
    // A guest is never asked, whatever the server would say.
    if (!personalInfo || !isRegistered) {
        co_return;
    }
    const auto answer = co_await personalInfo->GetPersonalInfo();
    // Without an answer from the server the age state is unknown, and the user is not asked.
    if (!answer || answer->age_verification) {
        co_return;
    }
    // Looked up only after the server's reply, so the pointer is not carried across the wait.
    if (const auto popups = PopupManager::Instance()) {
        if (const Ref<ConsentPopupController> popup =
                popups->InstantiateNamed<ConsentPopupController>(ConsentUtility::PopupTemplate)) {
            popup->Object()->SetActive(true);
        }
    }
}

} // namespace

void ConsentPopupView::OnEnable() {
    ageVerificationToggle->ValueChanged.Add(this, &ConsentPopupView::VerifyAge);
    marketingAcceptToggle->ValueChanged.Add(this, &ConsentPopupView::AcceptMarketing);
    confirmButton->Clicked.Add(this, &ConsentPopupView::Confirm);
    learnMoreButton->Clicked.Add(this, &ConsentPopupView::LearnMore);
}

// Each handler added in OnEnable must be removed here, or enabling the view again would make one
// click raise its event twice.
void ConsentPopupView::OnDisable() {
    ageVerificationToggle->ValueChanged.Remove(this, &ConsentPopupView::VerifyAge);
    marketingAcceptToggle->ValueChanged.Remove(this, &ConsentPopupView::AcceptMarketing);
    confirmButton->Clicked.Remove(this, &ConsentPopupView::Confirm);
    learnMoreButton->Clicked.Remove(this, &ConsentPopupView::LearnMore);
}

void ConsentPopupView::Start() {
    // Confirming is locked until VerifyAge reports a ticked age box.
    confirmButton->SetInteractable(false);
}

void ConsentPopupView::VerifyAge(bool verified) {
    // Follows the toggle both ways: unticking the age box locks the button again.
    confirmButton->SetInteractable(verified);
    ageVerified.Raise(verified);
}

void ConsentPopupView::AcceptMarketing(bool accepted) {
    // Leaves the confirm button alone, since marketing is optional.
    marketingAccepted.Raise(accepted);
}

void ConsentPopupView::Confirm() {
    confirmation.Raise();
}

void ConsentPopupView::LearnMore() {
    learnMore.Raise();
}

void ConsentPopupController::Awake() {
    // Must be set before OnEnable, which subscribes to nothing when the view is missing.
    consentPopupView = GetComponent<IConsentPopupView>();
}

void ConsentPopupController::OnEnable() {
    if (!consentPopupView) {
        return;
    }
    consentPopupView->OnAgeVerified().Add(this, &ConsentPopupController::OnAgeVerified);
    consentPopupView->OnMarketingAccepted().Add(this, &ConsentPopupController::OnMarketingAccepted);
    consentPopupView->OnConfirmation().Add(this, &ConsentPopupController::OnConfirmation);
    consentPopupView->OnLearnMore().Add(this, &ConsentPopupController::OnLearnMore);
}

void ConsentPopupController::OnDisable() {
    if (!consentPopupView) {
        return;
    }
    consentPopupView->OnAgeVerified().Remove(this, &ConsentPopupController::OnAgeVerified);
    consentPopupView->OnMarketingAccepted().Remove(this, &ConsentPopupController::OnMarketingAccepted);
    consentPopupView->OnConfirmation().Remove(this, &ConsentPopupController::OnConfirmation);
    consentPopupView->OnLearnMore().Remove(this, &ConsentPopupController::OnLearnMore);
}

void ConsentPopupController::OnAgeVerified(bool verified) {
    // Without a model the change is dropped.
    if (consentPopupModel) {
        consentPopupModel->SetAgeVerified(verified);
    }
}

void ConsentPopupController::OnMarketingAccepted(bool accepted) {
    if (consentPopupModel) {
        consentPopupModel->SetMarketingAccepted(accepted);
    }
}

void ConsentPopupController::OnConfirmation() {
    if (!consentPopupModel) {
        return;
    }
    // Read once, so that the profile and the request carry the same answer.
    const bool marketing = consentPopupModel->IsMarketingAccepted();
    if (const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile()) {
        // The profile in memory takes the choice at once, without waiting for the server.
        profile->EmailOn = marketing;
    }
    ConsentUtility::SetAgeVerificationAndMarketingAcceptance(marketing, true);
    if (consentPopupModel->IsAgeVerified()) {
        // The popup goes without waiting for the reply to the request.
        Destroy(Object());
    }
}

void ConsentPopupController::OnLearnMore() {
    // The address comes from the localized texts, so it can differ by language.
    WebBrowserView::Launch(I2Loc::Get("Profiles/GDPR_NOTICE_LEARN_MORE_LINK"));
}

namespace ConsentUtility {

void CreateConsentPopup() {
    // Not awaited: the caller goes on at once, and the popup may appear later or not at all.
    AskForConsent();
}

// Marketing consent travels as the text "yes" or "no", the age as a boolean: false and true give
// "no" and true. Without a personal info manager nothing is sent.
void SetAgeVerificationAndMarketingAcceptance(bool marketingAccepted, bool ageVerified) {
    const auto personalInfo = PersonalInfoManager::Instance();
    if (!personalInfo) {
        return;
    }
    Profile::PostPersonalInfoData::RequestData request;
    request.consent = marketingAccepted ? "yes" : "no";
    request.age_verification = ageVerified;
    personalInfo->PostPersonalInfo(request);
}

} // namespace ConsentUtility

} // namespace Vexlin::Privacy
