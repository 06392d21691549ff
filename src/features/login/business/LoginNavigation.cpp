/*
 * Moves between the login and home screens and holds guests and unverified accounts back behind
 * popups. ShowGuestPopup chooses from the current profile: a guest is led to sign-up, an
 * unverified account to a fresh profile fetch, whose failure popup offers to send the mail again.
 * Each popup step goes on through its confirm callback, not through a return value. The overlay is
 * shared with the sign-in flows: KeepUntilHome may leave a detached request standing, and
 * NavigateHome's callback clears it.
 */
#include "features/login/business/LoginNavigation.h"

#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/tasks/Tasks.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Login {
namespace {

constexpr float VerifiedNoticeSeconds = 1;
constexpr float SentNoticeSeconds = 2.25F;

// The event goes out twice, once with the feature attached and once bare.
void TrackGateEvent(const QString& event, const QString& feature) {
    AnalyticsManager::TrackEventMetadata(event, {{"feature", feature}});
    AnalyticsManager::TrackEvent(event);
}

} // namespace

void LoginNavigation::OpenLogin(ViewState viewState) {
    Navigator::Login()->Scripts()->Navigate(Value::Box(LoginInitializationData{viewState}));
}

void LoginNavigation::NavigateHome() {
    // After KeepUntilHome has detached the request, no guard is left to hide the overlay, so the
    // arriving home screen does it. Without a detached request the overlay is left alone.
    const ScreenCallback releaseSignIn(Lifetime::Forever(), [](const Ref<SceneObject>&) {
        if (LoadingManager::HasDetachedRequest()) {
            LoadingManager::HideFullScreenLoadingScreen();
        }
    });
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, LayoutDefinitions::GetHomeScreen(),
        {.callback = releaseSignIn, .clearStack = true, .transitionIn = TransitionNames::InScale});
}

void LoginNavigation::KeepUntilHome(LoadingGuard& loading, bool startedBefore) {
    // A first run's start-up may have opened the home screen inside the sign-in already.
    if (!startedBefore && StartupProgress::IsStarted) {
        // The home arrival that would end a detached request may have passed already, so the
        // overlay is hidden here instead.
        loading.Hide();
        return;
    }
    // Home is still to come in both remaining cases. With `startedBefore` true, a guest converting
    // for instance, the exit flow opens it; with `startedBefore` and `IsStarted` both false,
    // start-up does.
    loading.Detach();
}

bool LoginNavigationHandler::ShowGuestPopup(const QString& feature) {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // A missing profile is gated like a guest, and testing for it first keeps `IsGuest` from being
    // called on null.
    if (!current || current->IsGuest()) {
        TryShowGuestWarningUpdated(feature);
        return true;
    }
    if (current->RegisteredAndVerified()) {
        return false;
    }
    PopupData popup;
    popup.title = I2Loc::Get("Common/Error");
    popup.message = I2Loc::Get("Profiles/Must Validate Email");
    popup.confirmText = I2Loc::Get("Profiles/CHECK_VERIFY");
    popup.cancelText = I2Loc::Get("Common/Ok");
    // The returned task is not awaited, so the callback ends while the refresh is still running.
    popup.confirmCallback = {Lifetime::Forever(), [] { InstantiateVerificationResultPopup(); }};
    PopupManager::Instance()->InstantiateBlueButtons(popup);
    return true;
}

void LoginNavigationHandler::TryShowGuestWarningUpdated(const QString& feature) {
    TrackGateEvent("guest.gate_popup.displayed", feature);
    // `feature` is captured by value because the buttons are pressed after this method has
    // returned.
    PopupManager::Instance()->Instantiate(
        I2Loc::Get("Profiles/GUEST_POPUP_WARNING_BODY"), I2Loc::Get("Profiles/GUEST_POPUP_WARNING_TITLE"),
        I2Loc::Get("Common/Continue"), I2Loc::Get("Common/Cancel"),
        {Lifetime::Forever(),
         [feature] {
             LoginNavigation::OpenLogin(ViewState::SignupSelection);
             TrackGateEvent("guest.gate_popup.continue", feature);
         }},
        {Lifetime::Forever(), [feature] { TrackGateEvent("guest.gate_popup.cancel", feature); }});
}

Task<> LoginNavigationHandler::InstantiateVerificationResultPopup() {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool refreshed =
        co_await Profile::ProfileManager::Instance()->RefreshCurrentProfile(true, false, true);
    // Hidden before any popup, so that the overlay does not cover the outcome.
    loading.Hide();
    // Read after the await, since the refresh may have replaced the profile that was current
    // before it.
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // A failed refresh says nothing about the address, so neither the success nor the failure text
    // is shown from here.
    if (!refreshed || !current) {
        co_return;
    }
    if (current->RegisteredAndVerified()) {
        PopupManager::Instance()->ShowPassive(I2Loc::Get("Profiles/VERIFY_SUCCESS"), VerifiedNoticeSeconds);
        co_return;
    }
    // An account without an address gets the text that names none.
    const QString email = current->Email();
    const QString message = email.isEmpty() ? I2Loc::Get("Profiles/VERIFY_FAIL")
                                            : I2Loc::Get("Profiles/VERIFY_FAIL_WITH_EMAIL", {email});
    PopupManager::Instance()->Instantiate(message, I2Loc::Get("Common/Error"),
                                          I2Loc::Get("Common/Resend Email"), I2Loc::Get("Common/Cancel"),
                                          {Lifetime::Forever(), [] { SendVerificationConfirm(); }});
}

void LoginNavigationHandler::SendVerificationConfirm() {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // With no profile the address is empty, which affects the wording of the notice but does not
    // stop the request.
    SendVerificationEmail(current ? current->Email() : QString());
}

// `email` just fills in the success notice; the request itself is sent without it. It is taken by
// value so that it is still there after the await. When sending fails, this method shows nothing.
Task<> LoginNavigationHandler::SendVerificationEmail(QString email) {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool sent = co_await AuthorizationManager::Instance()->SendVerificationEmail();
    loading.Hide();
    if (sent) {
        PopupManager::Instance()->ShowPassive(I2Loc::Get("Settings/VERIFICATION_SENT_SUCCESS", {email}),
                                              SentNoticeSeconds);
    }
}

} // namespace Vexlin::Login
