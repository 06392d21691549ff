/*
 * Collects and checks the details of a new account, then registers it. Activate fixes the
 * provider, which decides the visible fields and the rules in AreCredentialsValid. Fields are
 * copied into members when their editing ends, and the user name must also pass an asynchronous
 * check that sets usernameValid. A click then leads through HandleSignupAsync and SignupAsync to
 * the server, and only a successful registration raises OnExit.
 */
#include "features/login/presentation/SignupController.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "core/session/AuthorizationManager.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Toggle.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/login/business/LoginUtils.h"
#include "features/login/business/ProviderLoginManager.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Login {
namespace {

constexpr int UsernameLimit = 32;

} // namespace

void SignupController::Awake() {
    usernameInput->SetContentType(InputField::Content::Alphanumeric);
    usernameInput->SetCharacterLimit(UsernameLimit);
    emailInput->SetContentType(InputField::Content::EmailAddress);
    passwordInput->SetContentType(InputField::Content::Password);
    passwordConfirmInput->SetContentType(InputField::Content::Password);
    // Any change withdraws the earlier approval at once; the new name is checked only when editing
    // ends.
    usernameInput->ValueChanged.Add(this, [this](const QString&) {
        // A check under way is for another name.
        usernameValid = false;
        usernameCheck.Cancel();
    });
    usernameInput->EditEnded.Add(this, [this](const QString& text) { HandleUsernameEditEnd(text); });
    emailInput->EditEnded.Add(this, [this](const QString& text) { HandleFieldEditEnd(email, text); });
    passwordInput->EditEnded.Add(this, [this](const QString& text) { HandleFieldEditEnd(password, text); });
    passwordConfirmInput->EditEnded.Add(
        this, [this](const QString& text) { HandleFieldEditEnd(passwordConfirm, text); });
    tosToggle->ValueChanged.Add(this, [this](bool) { UpdateSignupButton(); });
    signUpButton->OnClick.Add(this, [this] {
        // Changing the name clears usernameValid without touching the button, which may still be
        // enabled from the last check, so the click checks everything again.
        if (AreCredentialsValid()) {
            HandleSignupAsync();
        }
    });
    tosButton->OnClick.Add(this, [this] { OpenLink("TermsOfServiceURL"); });
    privacyPolicyButton->OnClick.Add(this, [this] { OpenLink("PrivacyPolicyURL"); });
}

void SignupController::Activate(AuthType provider) {
    // Has to be set before the form is used, as AreCredentialsValid and the registration both
    // branch on it.
    authType = provider;
    Object()->SetActive(true);
    Reset();
    // Only an own account needs an email address and a password from the user. With Facebook or
    // Google those parts are hidden, and the user name, the terms and the email choice remain.
    const bool isOwnAccount = provider == AuthType::Norka;
    createAccountTitle->SetActive(isOwnAccount);
    emailRoot->SetActive(isOwnAccount);
    passwordRoot->SetActive(isOwnAccount);
    passwordConfirmRoot->SetActive(isOwnAccount);
    usernameTitle->SetActive(!isOwnAccount);
    AnalyticsManager::TrackSetEventValue("registration.new_signup_page.viewed", "notifications_on", "N/A",
                                         true);
    AnalyticsManager::TrackRegistrationEvent("registration.new_signup_page.viewed");
}

// Cancelling the check keeps a late answer from approving a name for a form that is closed. The
// copies of the typed values are dropped here; the input fields themselves are emptied by Reset at
// the next Activate.
void SignupController::Deactivate() {
    usernameValid = false;
    usernameCheck.Cancel();
    usernameErrorText->SetText({});
    passwordErrorText->SetText({});
    emailErrorText->SetText({});
    passwordConfirmErrorText->Object()->SetActive(false);
    Object()->SetActive(false);
    username.clear();
    email.clear();
    password.clear();
    passwordConfirm.clear();
}

void SignupController::Reset() {
    for (const Ref<InputField> field : {usernameInput, emailInput, passwordInput, passwordConfirmInput}) {
        field->SetText({});
    }
    usernameErrorText->SetText({});
    emailErrorText->SetText({});
    passwordErrorText->SetText({});
    // The text is set once here, and later checks only show or hide it.
    passwordConfirmErrorText->SetText(I2Loc::Get("Profiles/PASSWORDS_DO_NOT_MATCH"));
    passwordConfirmErrorText->Object()->SetActive(false);
    // A notification would run AreCredentialsValid, which could put error messages on a form that
    // nobody has filled in yet.
    tosToggle->SetIsOnWithoutNotify(false);
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    // Starts from the current profile's choice, or off when there is no profile.
    emailToggle->SetIsOnWithoutNotify(current && current->EmailOn);
    signUpButton->SetInteractable(false);
}

// The name is upper-cased before the check, and the same form is later registered, so "bob" is
// both checked and created as "BOB".
Task<> SignupController::HandleUsernameEditEnd(QString text) {
    username = text.toUpper();
    usernameValid = false;
    // The answer is used only while it is for the name in the field.
    const CancellationToken current = usernameCheck.Renew();
    const InputCheck check = co_await WithCancellation(LoginUtils::IsSignupUsernameValid(username), current);
    usernameValid = check.valid;
    usernameErrorText->SetText(check.valid ? QString() : check.message);
    UpdateSignupButton();
}

void SignupController::UpdateSignupButton() {
    signUpButton->SetInteractable(AreCredentialsValid());
}

// `value` is the member that belongs to the edited field. One handler can therefore serve the
// email, password and confirmation fields.
void SignupController::HandleFieldEditEnd(QString& value, const QString& text) {
    value = text;
    UpdateSignupButton();
}

// Besides giving the verdict, each call rewrites the messages of the email and password fields,
// not just of the one edited last. It does not touch the message of the user name, which belongs
// to HandleUsernameEditEnd.
bool SignupController::AreCredentialsValid() {
    const bool termsAccepted = tosToggle->IsOn();
    if (authType == AuthType::Facebook || authType == AuthType::Google || authType == AuthType::Apple) {
        // These fields are hidden for a provider's account, so their messages are cleared and
        // their contents do not count.
        passwordErrorText->SetText({});
        emailErrorText->SetText({});
        passwordConfirmErrorText->Object()->SetActive(false);
        return termsAccepted && usernameValid;
    }
    if (authType != AuthType::Norka) {
        VELog::Log("SignupController.AreCredentialsValid() Invalid AuthType=" + EnumName(authType));
        return false;
    }
    const InputCheck passwordCheck = LoginUtils::IsPasswordValid(password, true);
    const InputCheck emailCheck = LoginUtils::IsEmailValid(email);
    passwordErrorText->SetText(passwordCheck.message);
    emailErrorText->SetText(emailCheck.message);
    const bool confirmed = password == passwordConfirm;
    // An empty confirmation shows no mismatch yet but still blocks the button: with password "abc"
    // and nothing repeated, confirmed is false and the message stays hidden. Typing "abd" brings
    // the message up.
    passwordConfirmErrorText->Object()->SetActive(!passwordConfirm.isEmpty() && !confirmed);
    return passwordCheck.valid && emailCheck.valid && termsAccepted && confirmed && usernameValid;
}

QString SignupController::CreatedEvent(AuthType provider) {
    switch (provider) {
    case AuthType::Norka:
        return "registration.norka_auth_account_created";
    case AuthType::Facebook:
        return "registration.facebook_account_created";
    case AuthType::Google:
        return "registration.google_account_created";
    case AuthType::Apple:
        return "registration.apple_account_created";
    default:
        // Providers without an event of their own give an empty name. SignupAsync lets only Norka,
        // Facebook and Google through, so it does not get this result.
        return {};
    }
}

Task<> SignupController::HandleSignupAsync() {
    // Taken before registering, which replaces the guest; start.New() at the end still has to know
    // how the user came in.
    const LoginStart start = LoginStart::Now();
    if (!usernameValid) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool registered = co_await SignupAsync();
    loading.Hide();
    if (!registered) {
        co_return;
    }
    const bool wantsEmails = emailToggle->IsOn();
    // The profile is fetched after registration, so the choice is written to the one that is
    // current by then.
    if (const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile()) {
        current->EmailOn = wantsEmails;
    }
    AppSettings::SetValueForSetting("RECEIVE_EMAILS_KEY", wantsEmails);
    // Only a yes is posted; a no stays in the profile and the settings. The profile is reloaded
    // only if the post succeeds, and OnExit follows in either case, after these calls have
    // finished.
    if (wantsEmails && co_await Profile::ProfileService::Instance()->PostEmailOptInChoiceAsync(true)) {
        co_await Profile::ProfileManager::Instance()->RefreshCurrentProfile(true, false, false);
    }
    OnExit.Raise(authType, start.New());
}

// For a provider's account the manager must already hold an identity, which the selection screen
// obtains before it opens this form. Anything that is neither Norka nor Facebook is treated as
// Google, so the caller has to rule out the rest, as SignupAsync does.
AuthorizationData::DrovelRegisterUserRequest SignupController::RegistrationOf(AuthType provider) const {
    AuthorizationData::DrovelRegisterUserRequest request;
    request.Username = username;
    request.AgeVerification = tosToggle->IsOn();
    if (provider == AuthType::Norka) {
        request.AuthType = AuthorizationData::NORKA_AUTH;
        request.Access = password;
        request.Email = email;
        return request;
    }
    const ProviderLoginManager& manager =
        provider == AuthType::Facebook ? ProviderLoginManager::Facebook() : ProviderLoginManager::Google();
    request.AuthType =
        provider == AuthType::Facebook ? AuthorizationData::FACEBOOK_AUTH : AuthorizationData::GOOGLE_AUTH;
    // The server expects the provider's user id here.
    request.Access = manager.UserId();
    request.Email = manager.Email();
    return request;
}

Task<bool> SignupController::SignupAsync() {
    if (authType != AuthType::Norka && authType != AuthType::Facebook && authType != AuthType::Google) {
        VELog::Log("SignupController.HandleUsernameAvailable() Invalid AuthType=" + EnumName(authType));
        co_return false;
    }
    // Stays empty for Norka, where the caller's loading screen is the only one.
    std::optional<LoadingGuard> providerLoading;
    if (authType != AuthType::Norka) {
        providerLoading = LoadingManager::ShowFullScreenLoadingScreen();
    }
    AuthResult result;
    if (authType == AuthType::Facebook) {
        AuthorizationData::DrovelRegisterFacebookUserRequest request;
        // Facebook's request extends the common one. Assigning through the base reference fills
        // the shared part and leaves AccessToken to be set on its own.
        static_cast<AuthorizationData::DrovelRegisterUserRequest&>(request) = RegistrationOf(authType);
        request.AccessToken = ProviderLoginManager::Facebook().AuthToken();
        result = co_await AuthorizationManager::Instance()->RegisterUser(request);
    } else {
        // Norka and Google need no extra field, so the common request is enough.
        result = co_await AuthorizationManager::Instance()->RegisterUser(RegistrationOf(authType));
    }
    providerLoading.reset();
    if (result.Success) {
        AnalyticsManager::TrackRegistrationEvent(CreatedEvent(authType));
        AnalyticsManager::TrackSignUp(true, authType, {});
        // An own account does not report the FTUE as completed here.
        if (authType != AuthType::Norka) {
            AnalyticsManager::TrackFTUECompleted();
        }
    }
    co_return result.Success;
}

void SignupController::OpenLink(const char* key) const {
    const QString address = ConfigManager::Get(ConfigSection::URLs, key, QString());
    // A missing address brings up the server error popup, whereas the forgotten password link on
    // the sign-in screen then stays silent.
    if (address.isEmpty()) {
        PopupManager::Instance()->DisplayServerErrorPopup();
        return;
    }
    WebBrowserView::Launch(address);
}

} // namespace Vexlin::Login
