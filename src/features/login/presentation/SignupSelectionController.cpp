/*
 * Offers the ways to make an account and sorts out where each choice leads. Norka goes straight to
 * the form through OnSelect, while Facebook and Google first run the provider's sign-in. A user
 * without an account then goes on to the form, and one who has an account leaves through OnExit.
 */
#include "features/login/presentation/SignupSelectionController.h"

#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/marketing/SwrveOrderSetter.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/ProviderLoginManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Login {

void SignupSelectionController::Awake() {
    // The feature state is read once, in Awake, so a later change does not show on this screen.
    const bool hasOwnAccounts = FeatureStateSettings::GetFeatureState("NorkaAuthSignup") == FeatureState::On;
    norkaSignupButton->Object()->SetActive(hasOwnAccounts);
    orRoot->SetActive(hasOwnAccounts);
    norkaSignupButton->OnClick.Add(this, [this] {
        OnSelect.Raise(AuthType::Norka);
        AnalyticsManager::TrackRegistrationEvent("registration.norka_auth_clicked_new");
    });
    facebookSignupButton->OnClick.Add(this, [this] { SignUpWithProvider(AuthType::Facebook); });
    googleSignupButton->OnClick.Add(this, [this] {
        SignUpWithProvider(AuthType::Google);
        AnalyticsManager::TrackRegistrationEvent("registration.google_button_clicked_new");
    });
}

void SignupSelectionController::Activate(AuthType) {
    Object()->SetActive(true);
    const QHash<QString, Ref<SceneObject>> buttons{{"norka", norkaSignupButton->Object()},
                                                   {"facebook", facebookSignupButton->Object()},
                                                   {"google", googleSignupButton->Object()}};
    // The order is applied at each opening, so it follows the configuration of that moment.
    SwrveOrderSetter::SetObjectOrder(buttons,
                                     ConfigManager::Get(ConfigSection::FTUE, "HomescreenOrder", QString()));
}

Task<> SignupSelectionController::SignUpWithProvider(AuthType provider) {
    const LoginStart start = LoginStart::Now();
    // Shared with the manager, which receives the same guard for the time of the sign-in.
    auto loading = std::make_shared<LoadingGuard>(LoadingManager::ShowFullScreenLoadingScreen());
    ProviderLoginManager& manager =
        provider == AuthType::Facebook ? ProviderLoginManager::Facebook() : ProviderLoginManager::Google();
    const LoginType result = co_await manager.Authenticate(true, loading);
    loading->Hide();
    switch (result) {
    case LoginType::New:
        // No account exists yet: LoginController opens the form, and SignupController registers
        // with the identity the manager now holds.
        OnSelect.Raise(provider);
        break;
    case LoginType::Existing:
        OnExit.Raise(provider, start.Existing());
        break;
    default:
        // A cancelled or failed attempt ends as None, which LoginController ignores, so this
        // screen stays open.
        OnExit.Raise(provider, LoginType::None);
        break;
    }
}

} // namespace Vexlin::Login
