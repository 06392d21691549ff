#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "features/privacy/business/IPrivacyProvider.h"

namespace Vexlin::Privacy {

/// Connects the app to the consent service named by the configuration: at start-up it loads the service and
/// hands it the choices kept with the user's profile, and on request it opens the service's consent popup.
class PrivacyManager : public MonoBehaviourSingleton<PrivacyManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ONE_TRUST_PROVIDER = "onetrust";
    static constexpr auto DEFAULT_PROVIDER_NAME = "onetrust";
    static constexpr auto NONE_PROVIDER = "None";

    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    /// Off when the configuration names no provider.
    std::optional<bool> Enabled() const override;
    /// Does not wait for the consent service.
    Task<bool> StartupAsync() override;

    /// Opens the consent popup, if there is a provider, without waiting for it.
    void ForceShowPrivacyPopup(bool backButtonEnabled);
    /// Asks a user who has never chosen. True when the question was shown and answered.
    Task<bool> TryShowPrivacyPopup();

    /// Null until a provider is selected.
    IPrivacyProvider* Provider() const;

private:
    Task<> SelectProvider();
    Task<bool> InitializeProvider();
    /// Opens the provider's popup for the first-run question, and says when it has closed.
    Task<> WaitForOptions(std::function<void()> complete);

    Ref<IPrivacyProvider> provider;
};

} // namespace Vexlin::Privacy
