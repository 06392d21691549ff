/*
 * Handles the sign-in form and its provider buttons. Each keystroke updates username or password
 * and, through UpdateSigninButton, whether the sign-in button can be pressed. Both ways of signing
 * in note the LoginStart first, cover the screen while they wait, and turn a success into an
 * outcome with start.Existing(), which LoginController receives through OnExit.
 */
#include "features/login/presentation/SigninController.h"

#include "core/config/ConfigManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/controls/InputField.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/LoginNavigation.h"
#include "features/login/business/LoginUtils.h"
#include "features/login/business/NorkaLoginManager.h"
#include "features/login/business/ProviderLoginManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/web/WebBrowserView.h"

#include <stdexcept>

namespace Vexlin::Login {

void SigninController::Awake() {
    loginUsernameInput->ValueChanged.Add(this, [this](const QString& text) { HandleUsernameChanged(text); });
    loginPasswordInput->ValueChanged.Add(this, [this](const QString& text) { HandlePasswordChanged(text); });
    // Enter goes from the name to the password, and from the password to signing in, as a form's keys do.
    loginUsernameInput->Submitted.Add(this, [this](const QString&) { loginPasswordInput->Select(); });
    loginPasswordInput->Submitted.Add(this, [this](const QString&) {
        // ForceClick is called only when a normal click would be accepted, so Enter on an
        // incomplete form does nothing.
        if (norkaSigninButton->IsInteractable()) {
            norkaSigninButton->ForceClick();
        }
    });
    norkaSigninButton->OnClick.Add(this, [this] { HandleNorkaSigninClicked(); });
    facebookSigninButton->OnClick.Add(this, [this] { SignInWithProvider(AuthType::Facebook); });
    googleSigninButton->OnClick.Add(this, [this] {
        SignInWithProvider(AuthType::Google);
        AnalyticsManager::TrackRegistrationEvent("registration.google_button_clicked_existing");
    });
    forgotPasswordButton->OnClick.Add(this, &SigninController::HandleForgotPassword);
    showPasswordTextButton->OnClick.Add(this, &SigninController::HandleShowPassword);
    loginPasswordInput->SetContentType(InputField::Content::Password);
    Reset();
}

void SigninController::Activate(AuthType) {
    Object()->SetActive(true);
    Reset();
}

// Runs from Awake and on every Activate, so a name or password typed earlier does not come back
// when the screen is reopened. The button is disabled last, whatever the text changes above it may
// have set off.
void SigninController::Reset() {
    loginUsernameInput->SetText({});
    loginPasswordInput->SetText({});
    showPasswordText = false;
    loginPasswordInput->SetMasked(true);
    showPasswordImage->SetActive(false);
    hidePasswordImage->SetActive(true);
    norkaSigninButton->SetInteractable(false);
}

void SigninController::HandleUsernameChanged(const QString& text) {
    // Only the kept copy is changed: typing "bob" leaves the field as it is, while "BOB" is
    // checked and sent. The password, in contrast, is kept exactly as typed.
    username = LoginUtils::TrimFromWhitespaces(text.toUpper());
    UpdateSigninButton();
}

void SigninController::HandlePasswordChanged(const QString& text) {
    password = text;
    UpdateSigninButton();
}

bool SigninController::IsUsernameAndPasswordValid() const {
    return LoginUtils::IsSigninUsernameValid(username).valid &&
           LoginUtils::IsPasswordValid(password, false).valid;
}

void SigninController::UpdateSigninButton() {
    norkaSigninButton->SetInteractable(IsUsernameAndPasswordValid());
}

void SigninController::HandleShowPassword() {
    showPasswordText = !showPasswordText;
    loginPasswordInput->SetMasked(!showPasswordText);
    // The two images are opposites: the "show" image is active while the password is readable, the
    // "hide" image while it is masked. Reset sets the same pairing.
    showPasswordImage->SetActive(showPasswordText);
    hidePasswordImage->SetActive(!showPasswordText);
}

void SigninController::HandleForgotPassword() {
    const QString address = ConfigManager::Get(ConfigSection::URLs, "ResetPasswordURL", QString());
    // Without a configured address the click has no effect and is not tracked.
    if (address.isEmpty()) {
        return;
    }
    WebBrowserView::Launch(address);
    AnalyticsManager::TrackRegistrationEvent("registration.forgot_login_info_clicked");
}

Task<> SigninController::HandleNorkaSigninClicked() {
    if (!IsUsernameAndPasswordValid()) {
        co_return;
    }
    // Both values must be read before the await, because signing in changes the state they
    // describe; read afterwards, a former guest could no longer be told apart.
    const LoginStart start = LoginStart::Now();
    const bool startedBefore = StartupProgress::IsStarted;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    if (!co_await NorkaLoginManager::SigninNorkaAuth(username, password)) {
        loading.Hide();
        OnExit.Raise(AuthType::Norka, LoginType::None);
        co_return;
    }
    // There is no Hide on success: the loading screen is handed on before OnExit lets
    // LoginController navigate.
    LoginNavigation::KeepUntilHome(loading, startedBefore);
    OnExit.Raise(AuthType::Norka, start.Existing());
}

// Any provider but Facebook is sent to the Google manager, so callers may pass only these two.
Task<> SigninController::SignInWithProvider(AuthType provider) {
    const LoginStart start = LoginStart::Now();
    // The guard is shared because the manager receives it as well and must be able to reach it
    // while this coroutine is suspended.
    auto loading = std::make_shared<LoadingGuard>(LoadingManager::ShowFullScreenLoadingScreen());
    ProviderLoginManager& manager =
        provider == AuthType::Facebook ? ProviderLoginManager::Facebook() : ProviderLoginManager::Google();
    const LoginType result = co_await manager.Authenticate(false, loading);
    loading->Hide();
    switch (result) {
    case LoginType::None:
    case LoginType::New: // a manager asked for sign-in never offers a new account
        break;
    case LoginType::Existing:
        OnExit.Raise(provider, start.Existing());
        break;
    default:
        // The manager reports plain Existing; the variants for a guest or a renewed login come
        // from start.Existing(). Getting one of them here breaks that agreement.
        throw std::out_of_range("A sign-in ended as neither none, existing nor new.");
    }
}

} // namespace Vexlin::Login
