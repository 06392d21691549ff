/*
 * Runs the frame of the login scene and decides which of the three sub-screens is open. Awake ties
 * the sub-screens' OnExit to HandleExit and the frame's buttons to their handlers, Initialize
 * opens the first screen, and the switches after that go through SetViewState, which keeps
 * viewState, the screens and the buttons in step. A finished flow comes back as a provider and an
 * outcome, and the outcome alone decides in HandleExit whether the home screen opens.
 */
#include "features/login/presentation/LoginController.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/LoginNavigation.h"
#include "features/login/business/LoginPorts.h"
#include "features/login/presentation/SigninController.h"
#include "features/login/presentation/SignupController.h"
#include "features/login/presentation/SignupSelectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Login {

void LoginController::Awake() {
    for (BaseSignController* screen : std::initializer_list<BaseSignController*>{
             signinController.Get(), signupSelectionController.Get(), signupController.Get()}) {
        // The Task from HandleExit is dropped here, so the sub-screen that raises the event does
        // not wait for the mystery box refresh.
        screen->OnExit.Add(this, [this](AuthType type, LoginType login) { HandleExit(type, login); });
    }
    signupSelectionController->OnSelect.Add(this,
                                            [this](AuthType type) { SetViewState(ViewState::Signup, type); });
    if (exitButton) {
        exitButton->OnClick.Add(this, &LoginController::HandleCloseButton);
    }
    if (backButton) {
        backButton->OnClick.Add(this, [] { Navigator::NavigateBack(); });
    }
    alreadyHaveAccountButton->OnClick.Add(this, [this] {
        SetViewState(ViewState::Signin, AuthType::None);
        AnalyticsManager::TrackRegistrationEvent("registration.new_signup_page.login_clicked");
    });
    dontHaveAccountButton->OnClick.Add(this, [this] {
        SetViewState(ViewState::SignupSelection, AuthType::None);
        AnalyticsManager::TrackRegistrationEvent("registration.login_page.sign_up_clicked");
    });
    needHelpButton->OnClick.Add(this, &LoginController::HandleNeedHelp);
}

void LoginController::Initialize(const Value& initializerData) {
    // With data of another type, or none, no sub-screen is activated here and viewState keeps its
    // value.
    if (const auto* data = initializerData.Unbox<LoginInitializationData>()) {
        SetViewState(data->viewState, AuthType::None);
    }
    const LoginStart start = LoginStart::Now();
    // After an expired session the user has to sign in again.
    exitButton.SetActive(!start.wasExpired && start.wasGuest);
    // At most one of the two buttons shows: a guest gets the close button, a user who is not a
    // guest gets the back button, and an expired session gets neither.
    backButton.SetActive(!start.wasExpired && !start.wasGuest);
}

// Only the screen being shown receives authType. Asking for the state already shown runs that
// screen's Activate again, which empties the sign-in or sign-up form. For Signup the frame shows
// the "already have an account" button and hides the other one and the logo.
void LoginController::SetViewState(ViewState vs, AuthType authType) {
    viewState = vs;
    const auto show = [authType](BaseSignController& screen, bool shown) {
        shown ? screen.Activate(authType) : screen.Deactivate();
    };
    show(*signinController, vs == ViewState::Signin);
    show(*signupSelectionController, vs == ViewState::SignupSelection);
    show(*signupController, vs == ViewState::Signup);
    alreadyHaveAccountButton->Object()->SetActive(vs != ViewState::Signin);
    dontHaveAccountButton->Object()->SetActive(vs == ViewState::Signin);
    logo.SetActive(vs != ViewState::Signup);
}

void LoginController::HandleCloseButton() {
    static const QHash<ViewState, QString> exitEvents{
        {ViewState::Signup, "registration.new_signup_page.sign_up_exit"},
        {ViewState::SignupSelection, "registration.new_signup_page.sign_up_selection_exit"},
        {ViewState::Signin, "registration.login_page.exit"}};
    AnalyticsManager::TrackRegistrationEvent(exitEvents.value(viewState));
    // The guest state is read at the click, not remembered from Initialize.
    if (LoginStart::Now().wasGuest) {
        LoginNavigation::NavigateHome();
    }
}

void LoginController::HandleNeedHelp() {
    AnalyticsManager::TrackRegistrationEvent("registration.need_help_signing_in");
    PopupManager::Instance()->ShowConfigurablePopup(
        PopupWindowData::GetConfirm({}, I2Loc::Get("Profiles/NEED_HELP_MESSAGE")));
}

// The provider's name goes into the event in lower case, so Facebook ends it with "facebook". None
// has no such event and does not count as completing the FTUE either.
void LoginController::TrackExistingUser(AuthType authType) {
    if (authType == AuthType::None) {
        return;
    }
    AnalyticsManager::TrackRegistrationEvent("registration.existing_user_" + EnumName(authType).toLower());
    AnalyticsManager::TrackFTUECompleted();
}

// ExistingFromGuest is tracked, refreshes the box and goes home; New only refreshes the box; None
// does nothing.
Task<> LoginController::HandleExit(AuthType authType, LoginType loginType) {
    if (loginType == LoginType::Existing || loginType == LoginType::ExistingFromGuest) {
        TrackExistingUser(authType);
    }
    if (loginType == LoginType::None) {
        co_return;
    }
    // The account's mystery box is not the guest's, nor the one of whoever signed in before.
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // The port is a hook that may be unset, so it is tested before the call. The refresh is
    // awaited ahead of NavigateHome, so home is not opened while the old box is still being
    // replaced.
    if (current && !current->IsGuest() && LoginPorts::RefreshMysteryBox) {
        LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        co_await LoginPorts::RefreshMysteryBox();
        loading.Hide();
    }
    // A first run is left to start-up, which opens the home screen once the sign-in has released it.
    if (loginType == LoginType::ExistingFromGuest || loginType == LoginType::NewFromGuest ||
        loginType == LoginType::ExistingRelogin) {
        LoginNavigation::NavigateHome();
    }
}

} // namespace Vexlin::Login
