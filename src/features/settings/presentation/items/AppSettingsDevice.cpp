/*
 * Handles the rows that concern the device: language, notifications, the image cache and the
 * performance mode. A language pick travels from the popup through the stored setting to the
 * string tables, and a real change is then announced in the app and sent to the back end. The
 * notification switch combines the user's stored choice with the system's permission and is
 * checked again when the app returns to the front. The performance switch maps two positions onto
 * cache modes.
 */
#include "features/settings/presentation/items/AppSettingsDevice.h"

#include "core/account/LegacyAccountRecords.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/images/DiskCacheManager.h"
#include "core/localization/I2Loc.h"
#include "core/localization/StringTables.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/AppSettings.h"
#include "core/session/AuthorizationManager.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "features/notifications/business/PushNotificationsManager.h"
#include "features/settings/business/LanguageChangedEvent.h"
#include "platform/device/Device.h"
#include "ui/cache/CacheSettingsView.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Settings {

using Notifications::PushNotificationsManager;

namespace {

/// The back end words what it sends in the user's language, which it otherwise learns only at the next
/// sign-in. Nothing is shown either way.
Task<> TellTheBackEnd(QString language) {
    // Without a token nobody is signed in, so there is no account whose language could be updated.
    if (AuthorizationManager::Jwt().isEmpty()) {
        co_return;
    }
    const UpdateSettingsData::RequestData body(language);
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<>>("profile/update", body, Server::Legacy)
            .SendAsync();
    // A failed request is only logged. The language in the app has already changed and stays so.
    if (!answer || !answer.Info || answer.Info->ResponseCode() != 200) {
        VELog::Log("Unable to Update Settings", "all");
    }
}

} // namespace

// Labels are matched to the string tables' languages by position alone. An entry added, removed or
// moved here must be matched in the order of that list, or a row would select another language
// than it names.
const QStringList& LanguageChoice::LanguageLabels() {
    static const QStringList labels{
        "Settings/LANGUAGE_ENGLISH",           "Settings/LANGUAGE_GERMAN",
        "Settings/LANGUAGE_SPANISH_SPAIN",     "Settings/LANGUAGE_SPANISH_MEXICO",
        "Settings/LANGUAGE_FRENCH_FRANCE",     "Settings/LANGUAGE_ITALIAN",
        "Settings/LANGUAGE_PORTUGUESE_BRAZIL", "Settings/LANGUAGE_PORTUGUESE_PORTUGAL",
        "Settings/LANGUAGE_TAGALOG",           "Settings/LANGUAGE_DANISH",
        "Settings/LANGUAGE_SWEDISH",
    };
    return labels;
}

// Takes the list of languages once, so the string tables must exist before a choice is built.
LanguageChoice::LanguageChoice() : languages(StringTables::Instance()->Languages()) {}

Task<bool> AppSettingsLanguage::TryHandleButtonPressAsync() {
    choice.OpenPopup(this);
    return Task<bool>::Completed(true);
}

void LanguageChoice::OpenPopup(const Lifetime& owner) {
    const QString current = StringTables::Instance()->CurrentLanguage();
    // Only rows with both a label and a language are shown: 11 labels and 9 languages give 9 rows.
    const qsizetype count = std::min(LanguageLabels().size(), languages.size());
    QStringList elements;
    QList<bool> states;
    for (qsizetype i = 0; i < count; ++i) {
        elements.append(I2Loc::Get(LanguageLabels()[i]));
        // With no current language, no row is marked.
        states.append(!current.isEmpty() && current == languages[i]);
    }
    popupData =
        ToggleGroupListPopupData({I2Loc::Get("Settings/LANGUAGES")}, {states}, true, true, {elements});
    if (const auto popups = PopupManager::Instance()) {
        popups->InstantiateToggleGroupListPopup(
            popupData,
            OwnedCallback<const ToggleGroupListPopupData&, bool>(
                owner, [this](const ToggleGroupListPopupData& data,
                              bool active) { HandleLanguageSelected(data, active); }),
            {});
    }
}

// The row index leads back to the language, as the popup lists them in the same order. The first
// active row wins, and with no active row nothing changes. Missing groups or states read as
// inactive, because value() returns a default when the index is out of range.
void LanguageChoice::HandleLanguageSelected(const ToggleGroupListPopupData& data, bool) {
    const QList<bool> states = data.ActiveStates.value(0);
    for (int i = 0; i < data.TotalElementCount() && i < languages.size(); ++i) {
        if (states.value(i)) {
            HandleLanguageToggleClicked(languages[i], true);
            AnalyticsManager::TrackSettingsChangedEvent("language", languages[i].toLower());
            return;
        }
    }
}

void LanguageChoice::HandleLanguageToggleClicked(const QString& language, bool isOn) {
    if (!isOn) {
        return;
    }
    AppSettings::language.SetValue(language);
    // The language is read back from the setting, and underscores become spaces for the string
    // tables: "Some_Name" is looked up as "Some Name".
    ToggleLanguage(true, AppSettings::language.Value().replace('_', ' '));
}

// With the switch on, the given language is used. With it off, the parameter is ignored and the
// device's language decides, with the first known language as the fallback when no table supports
// it.
void LanguageChoice::ToggleLanguage(bool isSwitchOn, const QString& language) {
    StringTables& tables = *StringTables::Instance();
    // Must be read before the switch. Comparing with it below means that picking the current
    // language again raises no event and sends no request.
    const QString previous = tables.CurrentLanguage();
    if (isSwitchOn) {
        tables.SetCurrentLanguage(language);
    } else {
        const QString system = tables.GetSupportedLanguage(Device::Language());
        if (system.isEmpty()) {
            VELog::LogError("The device's language " + Device::Language() + " has no string table");
            tables.SetCurrentLanguage(languages.value(0));
        } else {
            tables.SetCurrentLanguage(system);
        }
    }
    if (tables.CurrentLanguage() != previous) {
        GlobalEventDispatcher::Dispatcher().Dispatch(LanguageChangedEvent(tables.CurrentLanguage()));
        // Not awaited, so the language change doesn't depend on the back end's answer.
        TellTheBackEnd(tables.CurrentLanguage());
    }
}

// The switch shows on only if the user wants notifications and the system allows them. A stored
// true without permission gives false, and the default is limited in the same way.
bool AppSettingOnDeviceNotifications::Initialize() {
    const bool allowed = PushNotificationsManager::AreNotificationsAuthorized();
    value = AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_NOTIFICATIONS) && allowed;
    defaultValue = AppSettings::GetDefaultValueForSetting<bool>(AppSettings::ALLOW_NOTIFICATIONS) && allowed;
    return IsItemEnabled();
}

// The permission can change in the system's settings while the app is in the background, so the
// state is checked on regaining focus and on resuming.
void AppSettingOnDeviceNotifications::Awake() {
    Application::FocusChanged.Add(this, [this](bool focused) {
        if (focused) {
            RefreshState();
        }
    });
    Application::PauseChanged.Add(this, [this](bool paused) {
        if (!paused) {
            RefreshState();
        }
    });
}

// Turns the switch off when permission is gone, and on when permission is there and the stored
// choice is still true. In the other cases nothing is set, so repeated calls from focus and resume
// raise no needless change.
void AppSettingOnDeviceNotifications::RefreshState() {
    const bool allowed = PushNotificationsManager::AreNotificationsAuthorized();
    if (!allowed && value) {
        SetValueWithEvent(false);
    } else if (allowed && !value && AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_NOTIFICATIONS)) {
        SetValueWithEvent(true);
    }
}

Task<bool> AppSettingOnDeviceNotifications::TryHandleValueChangeAsync(bool passedValue) {
    // Permission is requested only when turning on from off without having it. A refusal returns
    // before anything is stored, reported or announced.
    if (passedValue && !value && !PushNotificationsManager::AreNotificationsAuthorized()) {
        const auto push = PushNotificationsManager::Instance();
        if (!push || !co_await push->RequestNotificationsAuthorizationAsync(true)) {
            co_return false;
        }
    }
    value = passedValue;
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NOTIFICATIONS, passedValue);
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, passedValue);
    // The event carries the new state despite its name: true means that notifications are now on.
    GlobalEventDispatcher::Dispatcher().Dispatch(Notifications::NotificationsDisabledEvent(passedValue));
    ReportChange(NOTIFICATIONS, passedValue);
    co_return true;
}

Task<bool> AppSettingsRefreshLocalImages::TryHandleButtonPressAsync() {
    ReportClick(ANALYTICS_NAME);
    // Awaited, so the press counts as handled only once the clearing has finished.
    co_await CacheSettingsController::ClearCache();
    co_return true;
}

// Only the High mode shows as on. Any other stored mode reads as off.
bool AppSettingsPerformanceMode::Initialize() {
    value = AppSettings::GetValueForSetting<CacheMode>(AppSettings::CACHE_MODE_KEY) == CacheMode::High;
    defaultValue =
        AppSettings::GetDefaultValueForSetting<CacheMode>(AppSettings::CACHE_MODE_KEY) == CacheMode::High;
    return IsItemEnabled();
}

// Turning the switch off stores Medium, whichever mode was set before High.
Task<bool> AppSettingsPerformanceMode::TryHandleValueChangeAsync(bool passedValue) {
    value = passedValue;
    ReportChange(ANALYTICS_NAME, passedValue);
    UpdateCacheOption(passedValue ? CacheMode::High : CacheMode::Medium);
    return Task<bool>::Completed(true);
}

// Stores the mode first, so the choice is kept even when there is no cache manager to apply it at
// once.
void AppSettingsPerformanceMode::UpdateCacheOption(CacheMode cacheMode) {
    AppSettings::SetValueForSetting(AppSettings::CACHE_MODE_KEY, cacheMode);
    if (const auto caches = DiskCacheManager::Instance()) {
        caches->TextureDiskCache().ChangeMode(cacheMode);
    }
}

} // namespace Vexlin::Settings
