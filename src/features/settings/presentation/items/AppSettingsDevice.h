#pragma once

#include "features/settings/presentation/items/BaseAppSettingsItem.h"
#include "ui/popups/choices/ToggleListPopup.h"

#include <QStringList>

namespace Vexlin {
enum class CacheMode;
} // namespace Vexlin

namespace Vexlin::Settings {

/// The choice of the app's language among those the string tables have, in a popup of one toggle for each,
/// as both forms of the settings offer it.
class LanguageChoice {
public:
    /// The names of the languages, in the order of the string tables' languages.
    static const QStringList& LanguageLabels();

    LanguageChoice();

    /// Opens the popup. Its answer reaches `HandleLanguageSelected` while `owner` lives.
    void OpenPopup(const Lifetime& owner);
    void HandleLanguageSelected(const ToggleGroupListPopupData& data, bool active);
    void HandleLanguageToggleClicked(const QString& language, bool isOn);
    /// Off goes back to the device's language. Raises `LanguageChangedEvent` when the language changed.
    void ToggleLanguage(bool isSwitchOn, const QString& language);

    const ToggleGroupListPopupData& PopupData() const { return popupData; }

private:
    ToggleGroupListPopupData popupData;
    QStringList languages;
};

/// The app's language, chosen from those the string tables have.
class AppSettingsLanguage : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "Languages"; }
    Task<bool> TryHandleButtonPressAsync() override;

    LanguageChoice& Choice() { return choice; }

private:
    LanguageChoice choice;
};

/// The master switch of every notification, shown off while the device does not allow notifications.
class AppSettingOnDeviceNotifications : public BaseValueAppSettingsItem<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto NOTIFICATIONS = "notifications";

    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    QString SwrveParameter() const override { return "OnDeviceNotifications"; }
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(bool passedValue) override;
    /// Follows the device's permission, without storing anything.
    void RefreshState();

protected:
    void Awake() override;
    void OnEnable() override { RefreshState(); }
};

/// Empties the downloaded images and the web cache.
class AppSettingsRefreshLocalImages : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "RefreshLocalImages";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "ClearCache"; }
    Task<bool> TryHandleButtonPressAsync() override;
};

/// Keeps more downloaded images on the device.
class AppSettingsPerformanceMode : public BaseValueAppSettingsItem<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "PerformanceMode";

    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    QString SwrveParameter() const override { return "PerformanceMode"; }
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(bool passedValue) override;
    void UpdateCacheOption(CacheMode cacheMode);
};

} // namespace Vexlin::Settings
