/*
 * Declares the settings rows that are simple buttons, without a value to store. Each class derives
 * from the same button base, overrides the press handler and gives the name returned by
 * SwrveParameter. That name is separate from the analytics constant used to report the click, and
 * the two differ in some rows. The classes add no data members, so whatever a press needs is
 * looked up at that moment.
 */
#pragma once

#include "features/settings/presentation/items/BaseAppSettingsItem.h"

namespace Vexlin::Settings {

/// A help or policy page, opened in the app's web view.
class AppSettingsCommunityPolicy : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "CommunityPolicy";
    // A key into the configuration, not an address: the press handler resolves it to the page on
    // each press.
    static constexpr auto GUIDELINES_URL = "GuidelinesURL";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "CommunityPolicy"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

// Has no analytics constant, because its handler tracks the fixed event "help.howto" instead of
// reporting a click.
class AppSettingsFAQs : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "GuidesAndFaqs"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

// The configuration key for this page is written in the handler, so only the reported name is
// declared here.
class AppSettingsPrivacyPolicy : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "PrivacyPolicy";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "PrivacyPolicy"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

// Built like the privacy policy row: the page's address comes from the configuration on each
// press, and the result tells whether opening it succeeded.
class AppSettingsTermsOfService : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "TermsOfService";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "TermsOfService"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

/// The page where a promotion code is redeemed.
class AppSettingsRedemptions : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "PromoCodeRedemptions";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    // Differs from ANALYTICS_NAME: "PromoCode" here, "PromoCodeRedemptions" in the click report.
    // Changing one doesn't change the other.
    QString SwrveParameter() const override { return "PromoCode"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

/// The collectors the user has blocked.
class AppSettingsBlockedUsers : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "BlockedUsers";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "BlockedUsers"; }
    // Opens the list through a function set elsewhere, so this row doesn't depend on the screen
    // that shows it.
    Task<bool> TryHandleButtonPressAsync() override;
};

/// A conversation with customer support.
class AppSettingsSupport : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "Support";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "Support"; }
    // Asks for the conversation first and reports the click after it, also when there is no
    // settings instance to open one.
    Task<bool> TryHandleButtonPressAsync() override;
};

/// The maker's other apps, in the system's browser.
class AppSettingsNorkaApps : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    // The name reported for a click, in contrast to the key below, which finds the address.
    static constexpr auto NORKAAPPS_SETTING_NAME = "norka_apps";
    static constexpr auto NORKAAPPS_URL = "NorkaAppsURL";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "NorkaApps"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

/// The consent popup, where the user chooses what data the app may use.
class AppSettingsPrivacyPreferences : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "PrivacyPreferences";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "PrivacyPreferences"; }
    // Forces the popup to show on request. Without a privacy manager only the click is reported.
    Task<bool> TryHandleButtonPressAsync() override;
};

} // namespace Vexlin::Settings
