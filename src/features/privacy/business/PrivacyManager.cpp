/*
 * Picks the consent provider named in the configuration, starts it in the background and puts the
 * first-run question to users with no stored choice. Start-up runs SelectProvider and then
 * InitializeProvider, which loads the service and applies the profile's choices.
 * TryShowPrivacyPopup relies on that load having finished and repeats InitializeProvider when it
 * has to fetch the preferences first.
 */
#include "features/privacy/business/PrivacyManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/privacy/business/OneTrustPrivacyProvider.h"
#include "features/privacy/business/PrivacyPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Privacy {
namespace {

using Profile::ProfileManager;

QString ProviderName() {
    return ConfigManager::Get<QString>(ConfigSection::Privacy, "providerName",
                                       PrivacyManager::DEFAULT_PROVIDER_NAME);
}

} // namespace

std::optional<bool> PrivacyManager::Enabled() const {
    // Compared exactly, so only "None" turns the manager off. Another unsupported name leaves it
    // on, and SelectProvider then logs an error and sets no provider.
    return ProviderName() != NONE_PROVIDER;
}

Task<bool> PrivacyManager::StartupAsync() {
    // Not awaited, so the result below says nothing about whether the service loaded.
    SelectProvider();
    // The account's own consent is asked of a user who never confirmed their age.
    if (PrivacyPorts::AskConsent) {
        PrivacyPorts::AskConsent();
    }
    return Task<bool>::Completed(true);
}

IPrivacyProvider* PrivacyManager::Provider() const {
    return provider.Get();
}

Task<> PrivacyManager::SelectProvider() {
    const QString providerName = ProviderName();
    if (providerName == ONE_TRUST_PROVIDER) {
        provider = Object()->AddComponent<OneTrustPrivacyProvider>();
    } else {
        VELog::LogError("PrivacyManager.SelectProvider() Unsupported provider! providerName=" + providerName);
    }
    try {
        co_await InitializeProvider();
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        VELog::LogError(
            Format("PrivacyManager.SelectProvider() Failed to initialize providerName={0} exception={1}",
                   providerName, error.what()));
    }
}

// True means that nothing threw. A load that fails without an exception shows in the provider's
// IsInitialized instead.
Task<bool> PrivacyManager::InitializeProvider() {
    if (!provider) {
        co_return false;
    }
    try {
        co_await provider->Initialize();
        const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
        // Without a profile or stored choices this passes none, which withholds both consents
        // until the user's choices are known.
        provider->UpdatePrivacyPreferences(profile ? profile->PrivacyPreferences() : std::nullopt);
        co_return true;
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        VELog::LogError(Format(
            "PrivacyManager.InitializeProvider() Exception when initializing provider e={0}", error.what()));
        co_return false;
    }
}

void PrivacyManager::ForceShowPrivacyPopup(bool backButtonEnabled) {
    if (provider) {
        provider->ForcePrivacyPopupAsync(backButtonEnabled);
    }
}

Task<bool> PrivacyManager::TryShowPrivacyPopup() {
    Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    if (!provider || !provider->IsInitialized() || !profile) {
        co_return false;
    }
    if (!profile->HasPreferences()) {
        // Declared outside the condition so that the loading screen lasts through both the fetch
        // and the new initialization.
        std::optional<LoadingGuard> loading;
        if (ConfigManager::Get<bool>(ConfigSection::Config, "FetchProfilePreferencesOnStartup", false)) {
            loading = LoadingManager::ShowFullScreenLoadingScreen();
        }
        if (co_await ProfileManager::Instance()->GetPreferences()) {
            // The provider is already loaded here, so this only renews the identifier and applies
            // the choices just fetched.
            co_await InitializeProvider();
        }
        // Ends the loading screen before the question appears.
        loading.reset();
        // Read again, because the current profile may have changed during the waits.
        profile = ProfileManager::CurrentProfile();
    }
    if (!profile || profile->HasSetPrivacyPreferences()) {
        co_return false;
    }
    const auto popups = PopupManager::Instance();
    if (!popups) {
        co_return false;
    }
    // Completed by whichever button settles the question; the coroutine stays suspended on it
    // until then.
    TaskCompletionSource<bool> answered;
    const std::function<void()> complete = [answered] { answered.TrySetResult(true); };
    // Does not complete at once: WaitForOptions does so after the detailed popup has ended.
    const PopupCallback viewOptions(this, [this, complete] { WaitForOptions(complete); });
    popups->ShowConfigurablePopup(
        PopupWindowData({}, I2Loc::Get("Settings/PRIVACY_POPUP"), {},
                        {PopupButtonData(I2Loc::Get("Settings/PRIVACY_ALLOW_ALL"),
                                         PopupCallback(this,
                                                       [this, complete] {
                                                           // The choice is stored before the waiting caller is
                                                           // released, so the caller finds it in place.
                                                           provider->OnAllowAllButtonClick();
                                                           complete();
                                                       })),
                         PopupButtonData(I2Loc::Get("Settings/PRIVACY_REJECT_ALL"),
                                         PopupCallback(this,
                                                       [this, complete] {
                                                           provider->OnRejectAllButtonClick();
                                                           complete();
                                                       }),
                                         PopupButtonData::Style::Standard, true),
                         PopupButtonData(I2Loc::Get("Settings/PRIVACY_VIEW_OPTIONS"), viewOptions,
                                         PopupButtonData::Style::Muted)}));
    // True for any answer, a rejection included; it does not mean that consent was given.
    co_return co_await answered.GetTask();
}

Task<> PrivacyManager::WaitForOptions(std::function<void()> complete) {
    if (provider) {
        co_await provider->ForcePrivacyPopupAsync(false);
    }
    // Runs without a provider too, and whatever result the popup gave; otherwise
    // TryShowPrivacyPopup would wait forever.
    complete();
}

} // namespace Vexlin::Privacy
