/*
 * Carries out the presses of the plain button rows, most of which report a click and then hand
 * over to a page, a popup or support. Configured pages are looked up by key and opened by address,
 * while localised pages are opened by a text key, so their address can differ by language. None of
 * the handlers waits for anything: each returns a completed task.
 */
#include "features/settings/presentation/items/AppSettingsButtons.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/prefs/AppSettings.h"
#include "features/privacy/business/PrivacyManager.h"
#include "features/settings/presentation/SettingsLinks.h"
#include "features/settings/presentation/SettingsPorts.h"

namespace Vexlin::Settings {

using namespace SettingsLinks;

// The result of opening the page is passed on, so this press can report failure, unlike the rows
// that return a fixed true.
Task<bool> AppSettingsCommunityPolicy::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    return Task<bool>::Completed(OpenConfiguredPage(ConfiguredPage(GUIDELINES_URL)));
}

Task<bool> AppSettingsFAQs::TryHandleButtonPressAsync() {
    AnalyticsManager::TrackEvent("help.howto");
    OpenLocalisedPage("Game/FAQ_URL");
    return Task<bool>::Completed(true);
}

Task<bool> AppSettingsPrivacyPolicy::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    return Task<bool>::Completed(OpenConfiguredPage(ConfiguredPage("PrivacyPolicyURL")));
}

Task<bool> AppSettingsTermsOfService::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    return Task<bool>::Completed(OpenConfiguredPage(ConfiguredPage("TermsOfServiceURL")));
}

Task<bool> AppSettingsRedemptions::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    OpenLocalisedPage("Common/PROMO_CODE_REDEMPTION_LINK");
    return Task<bool>::Completed(true);
}

Task<bool> AppSettingsBlockedUsers::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    // The port is a replaceable function that may be unset. The press then only reports the click
    // and still counts as handled.
    if (SettingsPorts::OpenBlockedUsers) {
        SettingsPorts::OpenBlockedUsers();
    }
    return Task<bool>::Completed(true);
}

Task<bool> AppSettingsSupport::TryHandleButtonPressAsync() {
    if (const auto settings = AppSettings::Instance()) {
        settings->ShowHelpShiftConversation();
    }
    ReportClick(ANALYTICS_NAME);
    return Task<bool>::Completed(true);
}

Task<bool> AppSettingsNorkaApps::TryHandleButtonPressAsync() {
    const QString address = ConfiguredPage(NORKAAPPS_URL);
    ReportClick(NORKAAPPS_SETTING_NAME);
    // The extra argument sets this row apart from the other configured pages. The result of
    // opening is dropped, so the press returns true either way.
    OpenConfiguredPage(address, true);
    return Task<bool>::Completed(true);
}

Task<bool> AppSettingsPrivacyPreferences::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    if (const auto privacy = Privacy::PrivacyManager::Instance()) {
        privacy->ForceShowPrivacyPopup(true);
    }
    return Task<bool>::Completed(true);
}

} // namespace Vexlin::Settings
